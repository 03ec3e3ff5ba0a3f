/*
 * Checks that an area counts as listed only when its name fills the whole space between commas or
 * the ends of the list, in the same case.
 */
#include <gtest/gtest.h>

#include "platform/kernel/trace_areas.h"

using platform::kernel::listNamesArea;

TEST(TraceAreas, AnAreaIsOnOnlyWhenTheListNamesItAsAWholeWord) {
    struct Case {
        const char* list;
        bool on;
    };
    for (Case c : {Case{"msg", true}, Case{"debug,msg", true}, Case{"msg,debug", true}, Case{"a,msg,b", true},
                   Case{"msgs", false}, Case{"xmsg", false}, Case{"msgx,msg", true}, Case{"", false},
                   Case{"MSG", false}, Case{nullptr, false}})
        EXPECT_EQ(listNamesArea(c.list, "msg"), c.on) << (c.list ? c.list : "no list");
}
