/*
 * Keeps the account name, the scaling mode and the funnel step in the record that `SharedData`
 * holds, and the password apart in the keyring. `init` has to run before the reads, as it loads
 * that record; writes reach the device when `save` runs. Until then, a password written in this
 * run is held in memory and answers `readPwd`.
 */
#include "core/LocalDB.hpp"

#include "core/SharedData.hpp"
#include "platform/Keyring.hpp"

#include <optional>

namespace korivan::LocalDB {
namespace {

constexpr const char* kStoreName = "Ostrel.dorsk.";
constexpr const char* kNameKey = ".name.";
constexpr const char* kPasswordKey = ".PWD.";
constexpr const char* kModeKey = ".MODE.";
constexpr const char* kStepKey = "SETSTEP";
constexpr int kFirstStep = 1;

/// The funnel step of the earlier runs, which this run's reports replace.
struct OpenedStep : Object, Single<OpenedStep> {
    int value = kFirstStep;
};

/// The password written in this run.
struct WrittenPassword : Object, Single<WrittenPassword> {
    std::optional<std::string> value;
    bool isSaved = true;
};

std::string keyringKey() {
    return std::string(kStoreName) + "/" + kPasswordKey;
}

void commitPassword() {
    WrittenPassword& password = WrittenPassword::getInstance();
    if (password.isSaved || !password.value) {
        return;
    }
    // Marked before the attempt, so a later `save` does not try a password again that the keyring
    // refused.
    password.isSaved = true;
    // The password of the account before must not stay beside the new name.
    auto& keyring = Instances::require<Keyring>();
    if (password.value->empty() || !keyring.write(keyringKey(), *password.value)) {
        keyring.remove(keyringKey());
    }
}

} // namespace

void init() {
    SharedData::getInstance().load(kStoreName);
    // Read right after loading, before `writeStep` can replace the stored step; later reports
    // leave this copy alone.
    OpenedStep::getInstance().value = readStep();
    WrittenPassword::getInstance().value.reset();
}

void save() {
    SharedData::getInstance().save(kStoreName);
    commitPassword();
}

std::string readName() {
    return SharedData::getInstance().readString(kNameKey);
}

void writeName(const std::string& name) {
    SharedData::getInstance().writeString(kNameKey, name);
}

std::string readPwd() {
    // A written password wins even when it is empty or the keyring refused it, so the run goes on
    // with what was written.
    if (const auto& written = WrittenPassword::getInstance().value) {
        return *written;
    }
    return Instances::require<Keyring>().read(keyringKey()).value_or("");
}

void writePwd(const std::string& password) {
    WrittenPassword& written = WrittenPassword::getInstance();
    written.value = password;
    written.isSaved = false;
}

std::string readmode() {
    return SharedData::getInstance().readString(kModeKey);
}

void writemode(const std::string& mode) {
    SharedData::getInstance().writeString(kModeKey, mode);
}

int readStep() {
    // A store without a step counts as being at the first.
    return SharedData::getInstance().readInt(kStepKey, kFirstStep);
}

void writeStep(int step) {
    SharedData::getInstance().writeInt(kStepKey, step);
}

int stepWhenOpened() {
    return OpenedStep::getInstance().value;
}

} // namespace korivan::LocalDB
