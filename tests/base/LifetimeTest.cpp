/*
 * Checks how long objects live and how often listeners run when references, callbacks, events and
 * single instances interfere with one another. The tests drop their own reference to an object and
 * then ask a Weak, or the census of live objects, whether it has gone. Ear writes what it hears
 * into one list, with -1 for a call that carries no count, so that order, repeats and omissions
 * show in a single comparison. The single-instance tests open an Instances first, because
 * getInstance() and existing() answer for the one in force at that moment.
 */
#include "base/EventDispatcher.hpp"
#include "base/Instances.hpp"
#include "base/SingleGuard.hpp"
#include "base/failures.hpp"

#include <gmock/gmock.h>

namespace korivan::test {
namespace {

constexpr Event<int> kCounted{"counted"};
constexpr Event<> kRang{"rang"};

// Not an Object itself, so a Ref<Named> has to keep the whole Ear alive through a base that knows
// nothing of references.
struct Named {
    virtual ~Named() = default;
    virtual std::string name() const = 0;
};

struct Ear : Object, Named {
    std::vector<int> heard;
    void onCount(int count) { heard.push_back(count); }
    void onAnything() { heard.push_back(-1); }
    std::string name() const override { return "ear"; }
};

// ownReceivers() turns plain registrations into owning ones; those made by addWeakEventListener
// stay weak even here.
struct Bus : EventDispatcher {
    Bus() { ownReceivers(); }
};

struct Failures : FailureSink {
    std::vector<std::string> all;
    void failed(const std::string& description) override { all.push_back(description); }
};

TEST(References, AnObjectLivesAsLongAsAnyReferenceToItOrItsInterface) {
    const std::size_t before = Census::liveCount();
    Ref<Ear> ear = make<Ear>();
    const Weak<Ear> weak = ear;
    Ref<Named> named = ear;
    ear.reset();
    EXPECT_EQ(weak->name(), "ear");
    EXPECT_EQ(named.as<Ear>(), weak.lock());
    // A cast to a class that the object does not have gives an empty reference and does not throw.
    EXPECT_FALSE(named.as<Bus>());

    named = nullptr;
    EXPECT_FALSE(weak);
    // An emptied Ref and an expired Weak both throw on use, so a call through either is a
    // reportable failure and not undefined behaviour.
    EXPECT_THROW(named->name(), std::logic_error);
    EXPECT_THROW(weak->name(), std::logic_error);
    EXPECT_EQ(Census::liveCount(), before);
}

TEST(References, ThisMayBeHandedOutDuringConstructionAndDestruction) {
    struct Vain : Object {
        // This reference is the first one and goes before make() has its own; its release must not
        // destroy the half-built object.
        Vain() { const Ref<Vain> self = this; }
        ~Vain() override {
            // Taking and dropping a reference here must not start the destruction a second time,
            // and a Weak taken now is already empty.
            const Ref<Vain> self = this;
            EXPECT_FALSE(Weak<Vain>(this));
        }
    };
    const Weak<Vain> weak = make<Vain>();
    EXPECT_FALSE(weak);
}

TEST(Callbacks, AFunctionMayDropItsReceiverAndOverwriteItself) {
    Ref<Ear> ear = make<Ear>();
    const Weak<Ear> weak = ear;
    Callback<int> callback;
    // The function clears both the outside reference and the callback that holds it while it is
    // still running. The call in progress must therefore keep the receiver and the captures alive
    // until it returns: raw is used after both are gone, and weak becomes empty only afterwards.
    callback = {ear, [&, raw = ear.get()](int count) {
                    ear.reset();
                    callback = nullptr;
                    raw->onCount(count);
                    EXPECT_TRUE(weak);
                }};
    callback(1);
    EXPECT_FALSE(weak);
    // An emptied callback may still be called; nothing happens.
    callback(2);
}

TEST(Events, AListenerIsKnownByReceiverAndMethodOrByItsHandle) {
    const auto source = make<EventDispatcher>();
    const auto ear = make<Ear>();
    source->addEventListener(kCounted, ear, &Ear::onCount);
    // The same receiver and method count as one registration, whether given as a Ref or a raw
    // pointer, so the first raise adds 1 only once.
    source->addEventListener(kCounted, ear.get(), &Ear::onCount);
    source->addEventListener(kCounted, ear, &Ear::onAnything);
    // A lambda has no method to be compared by, so its handle is what removes it. The first raise
    // gives 1, -1, 10; after both removals the second gives just 2.
    const auto handle = source->addEventListener(kCounted, ear, [&](int count) { ear->onCount(count * 10); });
    source->dispatchEvent(kCounted, 1);
    source->removeEventListener(kCounted, ear, &Ear::onAnything);
    source->removeEventListener(kCounted, handle);
    source->dispatchEvent(kCounted, 2);
    EXPECT_THAT(ear->heard, testing::ElementsAre(1, -1, 10, 2));
}

TEST(Events, ARaiseCallsTheListenersItFoundUnlessStopped) {
    const auto source = make<EventDispatcher>();
    const auto ear = make<Ear>();
    // Raise 1 still calls onCount, although it was removed meanwhile, and not the newly added
    // onAnything: 1. Raise 2 calls onAnything: -1. Raise 3 is stopped before onAnything has its
    // turn, so nothing is added.
    source->addEventListener(kCounted, ear, [&](int count, const EventFlow& flow) {
        source->removeEventListener(kCounted, ear, &Ear::onCount);
        source->addEventListener(kCounted, ear, &Ear::onAnything);
        if (count == 3) {
            flow.stopImmediatePropagation();
        }
    });
    source->addEventListener(kCounted, ear, &Ear::onCount);
    for (const int count : {1, 2, 3}) {
        source->dispatchEvent(kCounted, count);
    }
    EXPECT_THAT(ear->heard, testing::ElementsAre(1, -1));
}

TEST(Events, OnlyAPlainRegistrationOnTheBusKeepsItsReceiver) {
    const auto source = make<EventDispatcher>();
    const auto bus = make<Bus>();
    Ref<Ear> ear = make<Ear>();
    const Weak<Ear> weak = ear;
    source->addEventListener(kRang, ear, &Ear::onAnything);
    bus->addWeakEventListener(kCounted, ear, &Ear::onCount);
    bus->addEventListener(kRang, ear, &Ear::onAnything);
    ear.reset();
    ASSERT_TRUE(weak);

    // The bus's plain registration was the last owner, so its removal destroys the ear. The weak
    // entries on source and bus must then neither count as listeners nor be called.
    bus->removeEventListener(kRang, weak.get(), &Ear::onAnything);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(source->hasEventListener(kRang));
    source->dispatchEvent(kRang);
    bus->dispatchEvent(kCounted, 1);
}

TEST(Events, AFailingListenerIsReportedAndTheNextStillHears) {
    const Instances instances;
    const auto failures = make<Failures>();
    Instances::provide<FailureSink>(failures);
    const auto source = make<EventDispatcher>();
    const auto ear = make<Ear>();
    source->addEventListener(kRang, ear, [] { throw std::runtime_error("cracked"); });
    source->addEventListener(kRang, ear, &Ear::onAnything);
    source->dispatchEvent(kRang);
    // The report joins the event's name and the exception's text; the exception does not leave
    // dispatchEvent().
    EXPECT_THAT(failures->all, testing::ElementsAre("rang: cracked"));
    EXPECT_EQ(ear->heard.size(), 1U);
}

// Hen is registered before init() runs, so the Egg made there finds it. Starting from Egg fails:
// its member initialiser makes Hen, whose init() asks for the Egg that is still being built.
struct Hen : Object, Single<Hen> {
    void init() override;
};
struct Egg : Object, Single<Egg> {
    Hen* mother = &Hen::getInstance();
};
void Hen::init() {
    Egg::getInstance();
}

TEST(SingleInstances, ReachEachOtherWhileStartingAndBelongToOneClient) {
    const std::size_t before = Census::liveCount();
    {
        Instances first;
        const Hen* hen = &Hen::getInstance();
        EXPECT_EQ(Egg::existing()->mother, hen);

        // The newest Instances is the one in force, so the first one's Hen is out of sight until
        // the Scope brings it back.
        const Instances second;
        EXPECT_EQ(Hen::existing(), nullptr);
        EXPECT_THROW(Egg::getInstance(), std::logic_error) << "its constructor leads back to it";
        const Instances::Scope scope(first);
        EXPECT_EQ(Hen::existing(), hen);
    }
    EXPECT_EQ(Census::liveCount(), before);
}

// The guard in the constructor refuses creation unless getInstance() is at work for that very
// class. Being inside Warden's getInstance() does not license a direct make<Keys>() in init().
struct Warden : Object, Single<Warden> {
    Warden() { guardSingle(typeid(Warden)); }
    void init() override { keys = make<Keys>(); }

    struct Keys : Object, Single<Keys> {
        Keys() { guardSingle(typeid(Keys), "非法创建实例"); }
    };
    Ref<Keys> keys;
};

TEST(SingleInstances, AGuardedOneIsMadeOnlyByGetInstance) {
    const Instances instances;
    EXPECT_NO_THROW(Warden::Keys::getInstance());
    try {
        make<Warden>();
        ADD_FAILURE() << "a guarded class was made directly";
    } catch (const TryInstanceASinglableError& refusal) {
        EXPECT_STREQ(refusal.what(),
                     "Warden不允许通过new方式创建实例，请使用getInstance()获得该对象的实例。");
        EXPECT_EQ(refusal.errorID(), 0);
    }
    EXPECT_THROW(Warden::getInstance(), std::logic_error) << "its init makes another guarded class directly";
    // The Warden was registered before its init() failed, so it still exists, without keys.
    EXPECT_EQ(Warden::existing()->keys, nullptr);
    EXPECT_THROW(make<Warden::Keys>(), std::logic_error);
    // The permission ends with getInstance(), even when that ends by throwing.
    EXPECT_FALSE(isMadeByGetInstance(typeid(Warden)));
}

} // namespace
} // namespace korivan::test
