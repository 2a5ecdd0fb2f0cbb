/*
 * Tests the named enumerations and the event catalogue built on them. The first test uses a small
 * local enumeration to check values, names and the fallback for unnamed numbers; the second fixes
 * the numbers of the real events.
 */
#include <gtest/gtest.h>

#include "framework/events/EventCatalogue.h"

namespace {

// Mixes explicit, implied and negative values out of numeric order; Second has no value of its own
// and must follow First as 3.
NAMED_ENUM(Sparse, First = 2, Second, Negative = -4, Last = 10);

TEST(NamedEnum, ParsesExplicitAndFollowingValues) {
    struct Case {
        Sparse value;
        int number;
        const char* name;
    } cases[] = {
        {Sparse::First, 2, "First"},
        {Sparse::Second, 3, "Second"},
        {Sparse::Negative, -4, "Negative"},
        {Sparse::Last, 10, "Last"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.value), c.number);
        EXPECT_EQ(ToEnumStr(c.value), c.name);
    }
    EXPECT_EQ(ToEnumStr(static_cast<Sparse>(7)), "7");  // no name: the number
    EXPECT_EQ(EnumValues<Sparse>().size(), 4u);
}

TEST(EventCatalogue, EnumerationsAreSeparateKeySpacesWithFixedNumbers) {
    EXPECT_EQ(static_cast<int>(GameEventEnum::KickBall), 18);
    // KickBall exists in both enumerations with different numbers, so an event is identified by
    // its type together with its value.
    EXPECT_EQ(static_cast<int>(GamePanelEventEnum::KickBall), 0);
    EXPECT_EQ(ToEnumStr(GameEventEnum::LevelResetComplete), "LevelResetComplete");
    EXPECT_EQ(static_cast<int>(GameEventEnum::LevelResetComplete), 42);
    EXPECT_EQ(static_cast<int>(UIEvent::ShowLevelGotoLastLevelButton), 31);
    EXPECT_EQ(static_cast<int>(ItemEvent::SeptialItemAdd), 3);
    // Numbers run without gaps from 0: the catalogue tables are dense.
    auto dense = [](auto values) {
        for (size_t i = 0; i < values.size(); ++i)
            if (static_cast<size_t>(values[i]) != i) return false;
        return true;
    };
    EXPECT_TRUE(dense(EnumValues<GameEventEnum>()));
    EXPECT_EQ(EnumValues<GameEventEnum>().size(), 43u);
    EXPECT_TRUE(dense(EnumValues<UIEvent>()));
    EXPECT_EQ(EnumValues<UIEvent>().size(), 32u);
    EXPECT_TRUE(dense(EnumValues<GamePanelEventEnum>()));
    EXPECT_EQ(EnumValues<GamePanelEventEnum>().size(), 6u);
}

}  // namespace
