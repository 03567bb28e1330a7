/*
 * Drives the event hub through its two interfaces: the listener side adds and removes callbacks,
 * the command side broadcasts to them. The callbacks append to the fixture's `calls`, so one
 * vector shows who ran, in which order and with which arguments. Signature errors surface as
 * exceptions, while a broadcast nobody hears leaves a warning in the fixture's log. Events are
 * compared by their names, so the shared constants stand for the same table entry across a test.
 */
#include <gmock/gmock.h>

#include "QV.Modules.Events/Controller/events_controller.h"
#include "QV.Modules.Events/Controller/events_exceptions.h"
#include "events_fixture.h"

namespace QV::Modules::Events::testing {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

const QVEvent kHit("Game", "Hit");
const QVEvent kScore("Game", "Score");

// Spells out the names of kHit, so it fits only broadcasts of that event.
constexpr const char* kNoListener = "Broadcasting message \"Game - Hit\" but no listener found.";

TEST_F(EventsFixture, ListenersOfEveryArityGetTheirArgumentsInTheOrderTheyWereAdded) {
    // One event per arity, because an event accepts callbacks of a single signature.
    const QVEvent events[] = {QVEvent("A", "Zero"), QVEvent("A", "One"), QVEvent("A", "Two"), QVEvent("A", "Three"),
                              QVEvent("A", "Four")};
    QVCallback<> zero([this] { calls.push_back("0"); });
    QVCallback<int> one([this](int a) { calls.push_back("1:" + std::to_string(a)); });
    QVCallback<int, std::string> two([this](int a, std::string b) { calls.push_back("2:" + std::to_string(a) + b); });
    QVCallback<bool, char, std::string> three([this](bool a, char b, std::string c) {
        calls.push_back(std::string("3:") + (a ? "T" : "F") + b + c);
    });
    // Four arguments are folded into one short note: 1, 2 and 3 sum to 6, and 0.5 prints as
    // "0.500000", cut to its first three characters, "0.5".
    QVCallback<int, int, int, float> four([this](int a, int b, int c, float d) {
        calls.push_back("4:" + std::to_string(a + b + c) + "/" + std::to_string(d).substr(0, 3));
    });
    listener->AddListener(events[0], zero);
    listener->AddListener(events[0], Noting("0 second"));
    listener->AddListener(events[1], one);
    listener->AddListener(events[2], two);
    listener->AddListener(events[3], three);
    listener->AddListener(events[4], four);

    command->Broadcast(events[0]);
    command->Broadcast(events[1], 7);
    // The types are given explicitly because "x" would be deduced as a character pointer, and the
    // listener's signature must match exactly. The float call below needs the same, as 0.5 is a
    // double.
    command->Broadcast<int, std::string>(events[2], 8, "x");
    command->Broadcast(events[3], true, 'c', std::string("s"));
    command->Broadcast<int, int, int, float>(events[4], 1, 2, 3, 0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "0 second", "1:7", "2:8x", "3:Tcs", "4:6/0.5"}));
}

TEST_F(EventsFixture, SignatureMismatchesRaiseWithTheirMessagesAndLeaveTheListenersInPlace) {
    QVCallback<float> onFloat([this](float f) { calls.push_back("float " + std::to_string(f).substr(0, 3)); });
    QVCallback<int> onInt([](int) {});
    listener->AddListener(kScore, onFloat);

    // The first listener fixes the event's signature to float. The refused add must leave that
    // listener untouched, which the last broadcast of this test confirms.
    EXPECT_THAT([&] { listener->AddListener(kScore, onInt); },
                ThrowsMessage<ListenerException>(StrEq(
                    "Attempting to add listener with inconsistent signature for event type Game - Score. Current listeners "
                    "have type QVCallback<float> and listener being added has type QVCallback<int>")));
    EXPECT_THAT([&] { listener->RemoveListener(kScore, onInt); },
                ThrowsMessage<ListenerException>(StrEq(
                    "Attempting to remove listener with inconsistent signature for event type Game - Score. Current "
                    "listeners have type QVCallback<float> and listener being removed has type QVCallback<int>")));
    const auto differentSignature = ThrowsMessage<BroadcastException>(StrEq(
        "Broadcasting message \"Game - Score\" but listeners have a different signature than the broadcaster."));
    // No argument, an int and a double all fail against a float listener: the types are compared
    // as they are, without the conversions a plain C++ call would apply.
    EXPECT_THAT([&] { command->Broadcast(kScore); }, differentSignature);
    EXPECT_THAT([&] { command->Broadcast(kScore, 1); }, differentSignature);
    EXPECT_THAT([&] { command->Broadcast(kScore, 1.5); }, differentSignature) << "a double is no float";

    command->Broadcast(kScore, 2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"float 2.5"}));
}

TEST_F(EventsFixture, ListenersAreRemovedByIdentityOneOccurrenceAtATime) {
    QVCallback<> twice = Noting("twice");
    // A copy keeps the identity of its original, so removing through the copy below takes out an
    // entry that was added through `twice`.
    const QVCallback<> copyOfTwice = twice;
    listener->AddListener(kHit, twice);
    listener->AddListener(kHit, Noting("other"));
    listener->AddListener(kHit, twice);
    command->Broadcast(kHit);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice", "other", "twice"}));

    listener->RemoveListener(kHit, Noting("never added"));  // the same signature, another listener: ignored
    // The list is twice, other, twice. Removing the first occurrence would leave "other" before
    // "twice"; the expected order shows that the search runs from the end.
    listener->RemoveListener(kHit, copyOfTwice);
    calls.clear();
    command->Broadcast(kHit);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice", "other"})) << "the last occurrence goes first";
}

TEST_F(EventsFixture, TheEventIsForgottenWithItsLastListener) {
    // Takes an int so that the later listener without arguments is accepted only if the old
    // signature went away together with the event.
    QVCallback<int> only([](int) {});
    listener->AddListener(kHit, only);
    listener->RemoveListener(kHit, only);

    command->Broadcast(kHit, 1);
    EXPECT_TRUE(log->Contains(kNoListener, engine::LogLevel::Warning));
    EXPECT_THAT([&] { listener->RemoveListener(kHit, only); },
                ThrowsMessage<ListenerException>(StrEq("Attempting to remove listener for type \"Game - Hit\" but "
                                                       "QVEventsSystem doesn't know about this event type.")));
    // Another signature may now take the event.
    listener->AddListener(kHit, Noting("fresh"));
    command->Broadcast(kHit);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
}

TEST_F(EventsFixture, ListenersChangedDuringABroadcast) {
    QVCallback<> later = Noting("later");
    QVCallback<> added = Noting("added");
    // Declared first and assigned afterwards, so that the lambda can capture it by reference. The
    // assignment has to come before AddListener: the lambda reads `self` when it runs, and must
    // then find the same callback that was added.
    QVCallback<> self([] {});
    self = QVCallback<>([&] {
        calls.push_back("first");
        listener->RemoveListener(kHit, self);
        listener->RemoveListener(kHit, later);
        listener->AddListener(kHit, added);
    });
    listener->AddListener(kHit, self);
    listener->AddListener(kHit, later);

    // The list starts as self, later. While running, self removes both and adds `added`, so this
    // pass notes only "first" and the next one only "added".
    command->Broadcast(kHit);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "a listener removed meanwhile is not called";
    calls.clear();
    command->Broadcast(kHit);
    EXPECT_EQ(calls, (std::vector<std::string>{"added"})) << "a listener added meanwhile runs from the next broadcast";

    // Removing the event's last listener while it runs forgets the event under the running broadcast.
    QVCallback<> lastOne([] {});
    lastOne = QVCallback<>([&] { listener->RemoveListener(kScore, lastOne); });
    listener->AddListener(kScore, lastOne);
    // The first broadcast runs lastOne, which removes itself and with it the event. The second
    // finds no entry and logs the warning checked below.
    command->Broadcast(kScore);
    command->Broadcast(kScore);
    EXPECT_TRUE(log->Contains("Broadcasting message \"Game - Score\" but no listener found."));
}

TEST_F(EventsFixture, AThrowingListenerStopsTheBroadcastAndReachesTheCaller) {
    listener->AddListener(kHit, QVCallback<>([] { throw std::runtime_error("listener failed"); }));
    listener->AddListener(kHit, Noting("after"));
    // The exception arrives with its own type and message, not wrapped, and the listener behind
    // the throwing one is not reached.
    EXPECT_THAT([&] { command->Broadcast(kHit); }, ThrowsMessage<std::runtime_error>(StrEq("listener failed")));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventsFixture, NoneEventsAreIgnoredByEveryAddAndRemove) {
    const QVEvent none;
    QVCallback<> zero = Noting("zero");
    QVCallback<int, int> two([](int, int) {});
    listener->AddListener(none, zero);
    // A second signature on the same event would raise for a named event. Here nothing is stored,
    // so neither this add nor the removals below raise.
    listener->AddListener(none, two);
    EXPECT_NO_THROW(listener->RemoveListener(none, zero));
    EXPECT_NO_THROW(listener->RemoveListener(none, two));
    command->Broadcast(none);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log->Contains("Broadcasting message \" - \" but no listener found.", engine::LogLevel::Warning));
}

TEST_F(EventsFixture, TheNoListenerWarningIsLoggedInDebugModeOnly) {
    // The fixture starts with debug on, so it is switched off first. The silent case must also
    // come first, because the log is not cleared between the two broadcasts.
    root->IsDebug = false;
    command->Broadcast(kHit, 3);
    EXPECT_FALSE(log->Contains(kNoListener));
    root->IsDebug = true;
    command->Broadcast(kHit, 3);
    EXPECT_TRUE(log->Contains(kNoListener, engine::LogLevel::Warning));
}

TEST_F(EventsFixture, BothSidesAreOneControllerWhoseTableCanBePrinted) {
    auto* controller = dynamic_cast<EventsController*>(listener.get());
    ASSERT_NE(controller, nullptr);
    // Both interface pointers must lead to one object; with two controllers, a broadcast would
    // search a table to which no listener had been added.
    EXPECT_EQ(dynamic_cast<EventsController*>(command.get()), controller);

    listener->AddListener(kScore, QVCallback<int>([](int) {}));
    controller->PrintEventTable();
    EXPECT_TRUE(log->Contains("\t\t\t=== MESSENGER PrintEventTable ==="));
    EXPECT_TRUE(log->Contains("\t\t\t[Game/Score]\t\tQVCallback<int>"));
    // The printout closes with an entry that holds just a newline, after the header and the row
    // per event.
    EXPECT_THAT(log->Entries().back().message, StrEq("\n"));
}

}  // namespace
}  // namespace QV::Modules::Events::testing
