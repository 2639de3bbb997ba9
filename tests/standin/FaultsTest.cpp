#include "ServiceTest.h"

namespace gearwick::test {
namespace {

using Faults = ServiceTest;

TEST_F(Faults, HitOnlyTheRequestsTheyName) {
    standIn.inject("/manufacturers", Fault::answer(503, "busy"));
    // The 2 picks the second matching request: the first and third fetches of the cars come back
    // whole.
    standIn.injectOnce("GET .*/cars$", Fault::garbage(), 2);

    EXPECT_TRUE(client.get("/api/v1/cars").json().isArray());
    EXPECT_EQ(client.get("/api/v1/manufacturers").status, 503);
    EXPECT_EQ(client.get("/api/v1/cars").body, Fault::garbage().body);
    EXPECT_TRUE(client.get("/api/v1/cars").json().isArray());
    EXPECT_EQ(client.get("/api/v1/manufacturers").body, "busy");
    standIn.heal();
    EXPECT_EQ(client.get("/api/v1/manufacturers").status, 200);
    // Two faulty answers and one healed one: requests that meet a fault are counted too.
    EXPECT_EQ(standIn.count("/manufacturers"), 3);
}

TEST_F(Faults, BreakTheConnection) {
    const QByteArray whole = client.get("/api/v1/cars").body;
    standIn.inject("", Fault::cutShort());
    const Answer half = client.get("/api/v1/cars");
    EXPECT_EQ(half.status, 0);
    // The bytes that came before the cut are still handed over, although the status is 0.
    EXPECT_EQ(half.body, whole.first(whole.size() / 2));

    standIn.inject("", Fault::drop());
    EXPECT_EQ(signUp(client, "ann@example.org", "ann", "password").status, 0);
    // The one account is that of the user who can sign in from the beginning; the dropped sign-up
    // must add none.
    EXPECT_EQ(standIn.accounts().size(), 1);
}

TEST_F(Faults, AStalledRequestHoldsUpNoOtherAndGoesOnWhenHealed) {
    standIn.inject("/backgrounds", Fault::stall());
    auto waiting = client.begin("/api/v1/backgrounds");
    ASSERT_TRUE(eventually([&] { return standIn.stalledCount() == 1; }));
    EXPECT_EQ(signIn(client).status, 200);
    EXPECT_FALSE(waiting->isFinished());

    standIn.heal();
    EXPECT_EQ(Client::finish(std::move(waiting)).status, 200);
}

TEST_F(Faults, StoppingCutsEveryConnectionAndARestartKeepsPortAndSessions) {
    signIn(client);
    // A second client has its own network manager, and so a connection of its own that is idle
    // when the service stops.
    Client idle(standIn.url(""));
    idle.get("/api/v1/");
    standIn.inject("/backgrounds", Fault::stall());
    auto waiting = client.begin("/api/v1/backgrounds");
    ASSERT_TRUE(eventually([&] { return standIn.stalledCount() == 1; }));

    standIn.stop();
    EXPECT_EQ(Client::finish(std::move(waiting)).status, 0);
    EXPECT_EQ(idle.get("/api/v1/").status, 0);

    standIn.start();
    // The client still uses its old origin and cookies, so this succeeds only if both port and
    // session survived.
    EXPECT_EQ(client.get("/api/v1/tunings/snapshots-upload-urls").status, 200);
}

} // namespace
} // namespace gearwick::test
