/*
 * Pins what GdprService::Instance() returns as services come and go: default answers while none is
 * alive, the most recently built one while two are, and the defaults again after both are
 * destroyed.
 */
#include <gtest/gtest.h>

#include "services/consent/GdprService.hpp"

namespace corvane {
namespace {

TEST(GdprServiceTest, InstanceIsADefaultObjectUntilAServiceIsMadeAndAfterItIsGone) {
    EXPECT_FALSE(GdprService::Instance().IsUserAffectedByGdpr());
    EXPECT_EQ(GdprService::Instance().GdprAdvertising(), GdprStatus::NotAffected);
    EXPECT_FALSE(GdprService::Instance().PrivacyPolicyAccepted());
    {
        // The order of these two declarations matters: Instance() is expected to be the second
        // one.
        GdprService older;
        GdprService service;
        older.GdprAnalytics(GdprStatus::OptIn);
        service.GdprAdvertising(GdprStatus::OptOut);
        service.SetUserAffectedByGdpr(true);
        EXPECT_EQ(&GdprService::Instance(), &service);
        EXPECT_EQ(GdprService::Instance().GdprAdvertising(), GdprStatus::OptOut);
        EXPECT_TRUE(GdprService::Instance().IsUserAffectedByGdpr());
    }
    EXPECT_EQ(GdprService::Instance().GdprAdvertising(), GdprStatus::NotAffected);
    EXPECT_FALSE(GdprService::Instance().IsUserAffectedByGdpr());
}

}  // namespace
}  // namespace corvane
