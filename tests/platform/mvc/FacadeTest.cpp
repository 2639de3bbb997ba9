/*
 * Checks the order in which a facade delivers notifications to commands and mediators, also when a
 * handler sends, removes or registers in the midst of a delivery. Receivers append lines to one
 * journal, held by a proxy that the fixture registers first, and the tests compare it as a single
 * string.
 */
#include "platform/mvc/Facade.h"

#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace gearwick {
namespace {

constexpr Topic<QString> OUTER{"Outer"};
constexpr Topic<> INNER{"Inner"};

struct Journal : Proxy {
    static constexpr auto NAME = "Journal";
    Journal() : Proxy(NAME) {}
    QStringList lines;
};

QStringList& journal() {
    return facade().retrieveProxy<Journal>().lines;
}

struct EchoCommand : Command {
    void execute(const QString& body) {
        journal() << "command " + body;
        // Sent before execute() returns, so the inner lines land before any mediator hears of
        // OUTER.
        sendNotification(INNER);
    }
};

struct Receiver : Mediator {
    explicit Receiver(
        const QString& name, std::function<void()> reaction = [] {})
        : Mediator(name), react(std::move(reaction)) {}

    void listNotificationInterests() override {
        on(OUTER, [this] {
            react();
            journal() << mediatorName() + " outer";
        });
        on(INNER, [this] { journal() << mediatorName() + " inner"; });
    }
    void onRemove() override { sendNotification(INNER); }

    std::function<void()> react;
};

struct FacadeTest : testing::Test {
    FacadeTest() { hub.registerProxy(std::make_shared<Journal>()); }
    Facade hub;
};

TEST_F(FacadeTest, DeliveryNestsInRegistrationOrder) {
    hub.registerCommand<EchoCommand>(OUTER);
    hub.registerMediator(std::make_shared<Receiver>("a"));
    hub.registerMediator(std::make_shared<Receiver>("b"));
    hub.sendNotification(OUTER, "x");
    EXPECT_EQ(journal().join(", ").toStdString(), "command x, a inner, b inner, a outer, b outer");
}

TEST_F(FacadeTest, AHandlerMayRemoveItselfAndOthersAndAddMore) {
    hub.registerMediator(std::make_shared<Receiver>("a", [this] {
        hub.removeMediator("a");
        hub.removeMediator("b");
        hub.registerMediator(std::make_shared<Receiver>("c"));
    }));
    hub.registerMediator(std::make_shared<Receiver>("b"));
    hub.sendNotification(OUTER, "x");
    hub.sendNotification(OUTER, "y");
    // Removing a sends INNER, which only b still hears; removing b then reaches nobody. a goes on
    // to write its own line, so it must outlive its removal until the handler returns. b misses x
    // although it was registered when x was sent, and c, added meanwhile, hears only y.
    EXPECT_EQ(journal().join(", ").toStdString(), "b inner, a outer, c outer");
}

TEST_F(FacadeTest, RemovalEndsAMediatorThatIsStillHeld) {
    const auto mediator = std::make_shared<Receiver>("a");
    hub.registerMediator(mediator);
    hub.removeMediator("a");
    // The test's own pointer keeps the object, so the removal has to end its lifetime, not the
    // destructor.
    EXPECT_FALSE(mediator->lifetime().alive());
}

} // namespace
} // namespace gearwick
