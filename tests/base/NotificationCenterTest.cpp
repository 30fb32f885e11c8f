/*
 * Checks the delivery of named notifications to registered observers. A registration is identified
 * by its owner's address together with the name, so the plain ints in these tests serve only as
 * distinct addresses. Posting calls the observers of that name with the given user info, and
 * registrations may change even while a post is under way.
 */
#include "base/NotificationCenter.h"
#include "base/NotificationNames.h"

#include <gtest/gtest.h>

#include <string>

using velmora::NotificationCenter;
using velmora::Value;
namespace Name = velmora::NotificationName;

TEST(NotificationCenter, AddingAgainReplacesTheOwnersRegistration) {
    NotificationCenter center;
    int screen = 0;
    std::string log;
    // i is captured by value, so the log shows which of the three registrations survived: the
    // last.
    for (int i = 0; i < 3; ++i)
        center.addObserver(&screen, Name::reloadMenu,
                           [&log, i](auto&) { log += std::to_string(i); });
    center.post(Name::reloadMenu);
    EXPECT_EQ(log, "2");
    EXPECT_EQ(center.observerCount(Name::reloadMenu), 1u);
}

TEST(NotificationCenter, DeliversUserInfoOnlyToObserversOfThatName) {
    NotificationCenter center;
    int calculator = 0, menu = 0;
    std::string seen;
    center.addObserver(&calculator, Name::shortCutType,
                       [&](const NotificationCenter::UserInfo& info) {
                           auto it = info.find(Name::shortCutTypeKey);
                           if (it != info.end() && it->second.asString())
                               seen += *it->second.asString();
                       });
    center.addObserver(&menu, Name::reloadMenu, [&](auto&) { seen += "menu"; });
    center.post(Name::shortCutType, {{std::string(Name::shortCutTypeKey), "GST"}});
    // Posted without user info to a name nobody observes here, so it must leave no trace.
    center.post(Name::themePopUp);
    EXPECT_EQ(seen, "GST");
}

TEST(NotificationCenter, OwnersAreIndependentAndRemovalStopsDelivery) {
    NotificationCenter center;
    int a = 0, b = 0;
    std::string log;
    center.addObserver(&a, Name::scrollIndex, [&](auto&) { log += "a"; });
    center.addObserver(&b, Name::scrollIndex, [&](auto&) { log += "b"; });
    center.addObserver(&a, Name::reloadMenu, [&](auto&) { log += "A"; });
    center.post(Name::scrollIndex);
    center.removeObserver(&a, Name::scrollIndex);
    center.post(Name::scrollIndex);
    center.post(Name::reloadMenu);
    center.removeObserver(&a);
    center.post(Name::reloadMenu);
    // The first post gives "ab", the second only "b", and reloadMenu still reaches a with "A".
    // After a is removed from every name, the last post adds nothing.
    EXPECT_EQ(log, "abbA");
}

TEST(NotificationCenter, ObserversMayChangeRegistrationsWhileBeingCalled) {
    NotificationCenter center;
    int first = 0, second = 0, late = 0;
    std::string log;
    center.addObserver(&first, Name::reloadMenu, [&](auto&) {
        log += "1";
        center.removeObserver(&second);
        center.addObserver(&late, Name::reloadMenu, [&](auto&) { log += "L"; });
        center.removeObserver(&first); // removing itself while running is safe
    });
    center.addObserver(&second, Name::reloadMenu, [&](auto&) { log += "2"; });
    center.post(Name::reloadMenu);
    center.post(Name::reloadMenu);
    // In the first post, second is removed before its turn and late is added too late to be
    // called, leaving "1". In the second post late is the only observer left.
    EXPECT_EQ(log, "1L");
}
