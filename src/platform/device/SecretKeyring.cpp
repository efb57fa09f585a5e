/*
 * Keeps secrets in the desktop's secret service through libsecret, each found by its `key`
 * attribute under one schema. The calls are synchronous and block until the service has answered.
 * Failures come back as plain results without a reason, because no error is asked for except in
 * `isAvailable`.
 */
#include "platform/device/devices.hpp"

#include <libsecret/secret.h>

#include <optional>

namespace korivan::device {
namespace {

// Must match the attribute's name in the schema, as each call below passes it with its value, and
// a null to end the list.
constexpr const char* kKey = "key";
constexpr SecretSchema kSchema = {.name = "korivan.Password",
                                  .flags = SECRET_SCHEMA_NONE,
                                  .attributes = {{kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

class SecretKeyring : public Keyring {
public:
    bool isAvailable() override {
        if (!isAvailable_) {
            GError* error = nullptr;
            SecretService* const service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
            isAvailable_ = service != nullptr && error == nullptr;
            if (service != nullptr) {
                g_object_unref(service);
            }
            // The error belongs to the caller, as does the reference to the service released
            // above.
            if (error != nullptr) {
                g_error_free(error);
            }
        }
        return *isAvailable_;
    }

    std::optional<std::string> read(const std::string& key) override {
        // Null stands both for a key that is not stored and for a lookup that failed, so callers
        // see no difference.
        const std::unique_ptr<gchar, void (*)(gchar*)> secret(
            secret_password_lookup_sync(&kSchema, nullptr, nullptr, kKey, key.c_str(), nullptr),
            secret_password_free);
        return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
    }

    bool write(const std::string& key, const std::string& secret) override {
        // A secret already stored under the same key is replaced.
        return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Korivan", secret.c_str(),
                                          nullptr, nullptr, kKey, key.c_str(), nullptr) != FALSE;
    }

    void remove(const std::string& key) override {
        secret_password_clear_sync(&kSchema, nullptr, nullptr, kKey, key.c_str(), nullptr);
    }

private:
    /// Asked once: the answer holds for the run.
    std::optional<bool> isAvailable_;
};

} // namespace

Ref<Keyring> openKeyring() {
    return make<SecretKeyring>();
}

} // namespace korivan::device
