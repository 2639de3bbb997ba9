#pragma once

#include "Client.h"
#include "support/StandIn.h"

#include <gtest/gtest.h>

namespace gearwick::test {

/// A running stand-in and a client of it.
class ServiceTest : public testing::Test {
protected:
    QString setting(const QString& name) const { return standIn.settings()[name].toString(); }

    static Answer signIn(Client& as, const QString& name = StandIn::USERNAME,
                         const QString& password = StandIn::PASSWORD) {
        return as.postForm("/api/v1/accounts/signin", {{"username", name}, {"password", password}});
    }

    static Answer signUp(Client& as, const QString& email, const QString& name, const QString& password) {
        return as.postForm("/api/v1/accounts", {{"email", email}, {"username", name}, {"password", password}});
    }

    StandIn standIn;
    Client client{standIn.url("")};
};

} // namespace gearwick::test
