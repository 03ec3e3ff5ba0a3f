/*
 * Checks the three containers that message dispatch rests on: the ordered list with its
 * removal-tolerant iterator, the bindings kept in such a list, and the map from window handles to
 * windows. The binding tests put records at the front of a list and pass events to
 * offerToBindings, which calls the handlers of matching records until one returns nonzero. A
 * Recorder stands behind the handlers and notes which were called and in what order. Handlers may
 * change the list while it is being walked, so the list tests cover removal under a live iterator
 * as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/Binding.h"
#include "framework/core/ObjectList.h"
#include "framework/core/WinMap.h"
#include "platform/api/user.h"

namespace {

std::vector<void*> walk(ObjectList& list) {
    std::vector<void*> out;
    ObjectList::Iterator it(list);
    while (void* e = it.next())
        out.push_back(e);
    return out;
}

TEST(ObjectList, FrontAndEndOrder) {
    int a, b, c;
    ObjectList list;
    EXPECT_TRUE(list.empty());
    list.append(&a);
    list.append(&b);
    list.insertFront(&c);
    EXPECT_EQ(walk(list), (std::vector<void*>{&c, &a, &b}));
    // Removal goes by address and reports whether the element was there, so the second attempt
    // answers false.
    EXPECT_TRUE(list.remove(&a));
    EXPECT_FALSE(list.remove(&a));
    EXPECT_EQ(walk(list), (std::vector<void*>{&c, &b}));
}

TEST(ObjectList, RemovalDuringAWalkKeepsTheWalkGoing) {
    int a, b, c, d;
    ObjectList list;
    for (int* e : {&a, &b, &c, &d})
        list.append(e);
    std::vector<void*> seen;
    {
        // This block ends the outer iterator before the last walk below, which therefore sees the
        // list with no walk in progress.
        ObjectList::Iterator outer(list);
        while (void* e = outer.next()) {
            seen.push_back(e);
            // At b both b and c leave the list while the outer iterator still stands on b. It must
            // find its way on to d, so seen holds a, b and d but not c.
            if (e == &b) {
                list.remove(&b); // the node under the iterator is only marked
                list.remove(&c); // a node no iterator stands on goes at once
                // A nested walk skips the marked node.
                EXPECT_EQ(walk(list), (std::vector<void*>{&a, &d}));
            }
        }
    }
    EXPECT_EQ(seen, (std::vector<void*>{&a, &b, &d}));
    EXPECT_EQ(walk(list), (std::vector<void*>{&a, &d}));
}

// The target of the handlers under test. first and second log their number and return result, so a
// test decides through that one field whether the walk goes on. unbindSelf needs list to be set
// beforehand.
struct Recorder {
    std::vector<int> calls;
    int16_t result = 0;
    ObjectList* list = nullptr;
    int16_t first(const Event&) { return record(1); }
    int16_t second(const Event&) { return record(2); }
    int16_t unbindSelf(const Event& event) {
        calls.push_back(3);
        // The removal searches from the front by message and window, so it finds this handler's
        // own record only while no other matching record lies before it.
        removeFirstMatchingBinding(list, Event{0, 0, event.message, event.window});
        return 0;
    }
    int16_t record(int n) {
        calls.push_back(n);
        return result;
    }
};

TEST(Bindings, LaterBindingsComeFirstAndZeroFallsThrough) {
    Recorder r;
    auto* bindings = new ObjectList;
    bindings->insertFront(new MessageBinding(WM_TIMER, 0, Handler(&r, &Recorder::first)));
    // Inserted last and at the front, so second is asked before first; the expected calls are
    // therefore 2, then 1.
    bindings->insertFront(new MessageBinding(WM_TIMER, 0, Handler(&r, &Recorder::second)));
    Event timer{0, 1, WM_TIMER, 42};
    EXPECT_EQ(offerToBindings(bindings, timer), 0);
    EXPECT_EQ(r.calls, (std::vector<int>{2, 1}));
    r.calls.clear();
    r.result = 1;
    EXPECT_EQ(offerToBindings(bindings, timer), 1);
    EXPECT_EQ(r.calls, (std::vector<int>{2})) << "a nonzero result ends the walk";
    // Without a matching record the answer is 0, the same as when every handler declines, and a
    // null list counts as an empty one.
    EXPECT_EQ(offerToBindings(bindings, Event{0, 0, WM_PAINT, 42}), 0);
    EXPECT_EQ(offerToBindings(nullptr, timer), 0);
    deleteBindings(bindings);
}

TEST(Bindings, MatchingRules) {
    Recorder r;
    Handler h(&r, &Recorder::first);
    struct Case {
        const char* name;
        // The cases only refer to the bindings, so the bindings are declared before the table and
        // outlive it.
        const Binding& binding;
        Event event;
        bool matches;
    };
    MessageBinding anyWindow(WM_SIZE, 0, h);
    MessageBinding oneWindow(WM_SIZE, 7, h);
    // Both ends of a range belong to it: 751 and 753 match, 750 and 754 do not. A single id is a
    // range whose ends are equal.
    CommandBinding range(751, 753, h);
    CommandBinding single(810, 810, h);
    // Id 12, control 99 and code 3 must all agree. The event carries the id in its second field
    // and packs control and code into the first with MAKELPARAM.
    NotificationBinding notification(12, 99, 3, h);
    Case cases[] = {
        {"filter 0 takes any window", anyWindow, {0, 5, WM_SIZE, 8}, true},
        {"filter takes its window", oneWindow, {0, 5, WM_SIZE, 7}, true},
        {"filter refuses others", oneWindow, {0, 5, WM_SIZE, 8}, false},
        {"other message", anyWindow, {0, 5, WM_MOVE, 8}, false},
        {"range low end", range, {0, 751, WM_COMMAND, 1}, true},
        {"range inside", range, {0, 752, WM_COMMAND, 1}, true},
        {"range high end", range, {0, 753, WM_COMMAND, 1}, true},
        {"above range", range, {0, 754, WM_COMMAND, 1}, false},
        {"below range", range, {0, 750, WM_COMMAND, 1}, false},
        {"single id", single, {0, 810, WM_COMMAND, 1}, true},
        {"command binding and menu select", single, {0, 810, WM_MENUSELECT, 1}, false},
        {"notification", notification, {MAKELPARAM(99, 3), 12, WM_COMMAND, 1}, true},
        {"other code", notification, {MAKELPARAM(99, 4), 12, WM_COMMAND, 1}, false},
        {"other control", notification, {MAKELPARAM(98, 3), 12, WM_COMMAND, 1}, false},
        {"other id", notification, {MAKELPARAM(99, 3), 13, WM_COMMAND, 1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.binding.matches(c.event), c.matches) << c.name;
}

TEST(Bindings, AHandlerThatUnbindsItselfLetsTheWalkContinue) {
    Recorder r;
    auto* bindings = new ObjectList;
    r.list = bindings;
    bindings->insertFront(new MessageBinding(WM_TIMER, 0, Handler(&r, &Recorder::first)));
    // unbindSelf lies in front and removes its own record during the walk. It returns 0, so the
    // walk has to step from the removed record to first, giving 3, then 1.
    bindings->insertFront(new MessageBinding(WM_TIMER, 0, Handler(&r, &Recorder::unbindSelf)));
    EXPECT_EQ(offerToBindings(bindings, Event{0, 0, WM_TIMER, 1}), 0);
    EXPECT_EQ(r.calls, (std::vector<int>{3, 1}));
    r.calls.clear();
    offerToBindings(bindings, Event{0, 0, WM_TIMER, 1});
    EXPECT_EQ(r.calls, (std::vector<int>{1})) << "the self-unbinding record is gone";
    deleteBindings(bindings);
}

TEST(WinMap, InsertReplacesFindAndRemove) {
    WinMap map;
    // The map only stores and compares these pointers here. They are made-up distinct addresses
    // and must not be dereferenced.
    auto* one = reinterpret_cast<Window*>(0x1000);
    auto* two = reinterpret_cast<Window*>(0x2000);
    EXPECT_EQ(map.insert(5, one), nullptr);
    EXPECT_EQ(map.find(5), one);
    EXPECT_EQ(map.insert(5, two), one) << "a handle mapped again replaces its entry";
    EXPECT_EQ(map.find(5), two);
    // Handles 97 apart share a bucket.
    EXPECT_EQ(WinMap::hash(5) % 97, WinMap::hash(5 + 97) % 97);
    // Handle 102 now shares the bucket of handle 5, so finding has to compare handles within the
    // bucket, and removing 5 must leave the entry of 102 reachable.
    map.insert(5 + 97, one);
    EXPECT_EQ(map.find(5), two);
    EXPECT_EQ(map.find(5 + 97), one);
    EXPECT_EQ(map.remove(5), two);
    EXPECT_EQ(map.find(5), nullptr);
    EXPECT_EQ(map.remove(5), nullptr);
    EXPECT_EQ(map.find(5 + 97), one);
    EXPECT_EQ(WinMap::hash(0x5000), static_cast<uint16_t>(0x4000)) << "16-bit arithmetic";
}

} // namespace
