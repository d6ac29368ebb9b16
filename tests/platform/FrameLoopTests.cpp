/*
 * Steps a FrameLoop by hand and compares the notes that components and routines leave with the
 * order expected of them. The fixture owns the loop, the notes and a RoutineHost. A test registers
 * its work first, then moves time on with StepFrames, and reads the list last.
 */
#include "platform/Component.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;

namespace {

Routine NoteAfter(Wait wait, QStringList& notes, QString note)
{
    co_await wait;
    notes << note;
}

struct Witness : Component {
    Witness(FrameLoop& loop, QStringList& notes)
        : Component(loop)
        , notes(notes)
    {
    }
    ~Witness() override { notes << "destroyed"; }

    void OnEnable() override { notes << "enabled"; }
    void Start() override { notes << "started"; }
    void Update() override { notes << "frame"; }
    void LateUpdate() override { notes << "late"; }
    void OnApplicationPause(bool isPaused) override { notes << (isPaused ? "suspended" : "resumed"); }
    void OnApplicationQuit() override { notes << "quit"; }

    QStringList& notes;
};

// Members are destroyed in reverse order, so the host goes before the loop it refers to, and both
// go before the notes that routines write to.
struct Frames : testing::Test {
    QStringList notes;
    FrameLoop loop;
    RoutineHost host{loop};
};

TEST_F(Frames, AComponentIsCalledInOrder)
{
    auto witness = std::make_unique<Witness>(loop, notes);
    witness->SetEnabled(true);
    host.Start(NoteAfter(EndOfFrame(), notes, "end"));
    host.Start(NoteAfter(NextFrame(), notes, "routine"));
    // The witness dies at the end of the first frame, after the routine that was already waiting
    // there. A second "frame" in the list would mean that the loop still reached it.
    loop.AtEndOfFrame([&] { witness.reset(); });

    StepFrames(loop, 2);

    EXPECT_THAT(notes, ElementsAre("enabled", "started", "frame", "routine", "late", "end", "destroyed"));
}

TEST_F(Frames, SuspendingAndQuittingReachComponentsOnce)
{
    const Witness witness(loop, notes);
    // The leading false and the second true change nothing, so four calls give one suspension and
    // one resumption. The witness hears of them without ever being enabled.
    for (const bool paused : {false, true, true, false})
        loop.SetPaused(paused);
    loop.Quit();
    StepFrames(loop, 3);

    EXPECT_THAT(notes, ElementsAre("suspended", "resumed", "quit"));
    EXPECT_EQ(loop.Time().frameCount, 1);
}

TEST_F(Frames, OnlyScaledWaitsFollowTheTimeScale)
{
    loop.SetTimeScale(0.5f);
    host.Start(NoteAfter(Seconds(1), notes, "scaled"));
    host.Start(NoteAfter(RealSeconds(1), notes, "real"));

    // Seven steps make 1.75 real seconds but 0.875 scaled ones; the eighth brings the scaled time
    // to exactly 1.
    StepFrames(loop, 7, 0.25f);
    EXPECT_THAT(notes, ElementsAre("real"));
    StepFrames(loop, 1, 0.25f);
    EXPECT_THAT(notes, ElementsAre("real", "scaled"));
}

Routine AwaitEverything(QStringList& notes, RoutineHandle other, Promise<QString> answer)
{
    notes << "first step";
    co_await other;
    co_await NoteAfter(NextFrame(), notes, "nested");
    const QString text = co_await answer;
    notes << text;
}

TEST_F(Frames, ARoutineStartsAtOnceAndAwaitsRoutinesAndPromises)
{
    // Copies of a promise share their state: the routine awaits its own copy, and resolving this
    // one wakes it.
    const Promise<QString> answer;
    const RoutineHandle other = host.Start(NoteAfter(NextFrame(), notes, "other"));
    const RoutineHandle routine = host.Start(AwaitEverything(notes, other, answer));
    EXPECT_THAT(notes, ElementsAre("first step"));

    StepFrames(loop, 5);
    answer.Resolve("answer");
    StepFrames(loop, 1);

    EXPECT_THAT(notes, ElementsAre("first step", "other", "nested", "answer"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Frames, AThrowEndsOneRoutineAndIsLogged)
{
    // Awaiting the empty handle passes straight through, so the exception comes from awaiting the
    // rejected promise.
    host.Start(AwaitEverything(notes, {}, Promise<QString>::Rejected(Error("broken"))));
    host.Start(NoteAfter(Seconds(0.1), notes, "unharmed"));
    StepFrames(loop, 10);

    EXPECT_THAT(TakeLogged(), ElementsAre("broken"));
    EXPECT_EQ(notes.last(), "unharmed");
}

Routine DestroyOwner(std::unique_ptr<RoutineHost>& owner)
{
    co_await NextFrame();
    owner.reset();
}

Routine NoteAfterDestroying(std::unique_ptr<RoutineHost>& owner, QStringList& notes)
{
    co_await DestroyOwner(owner);
    notes << "outlived its owner";
}

TEST_F(Frames, RoutinesEndWithTheirOwnerEvenIfOneOfThemDestroysIt)
{
    auto owner = std::make_unique<RoutineHost>(loop);
    owner->Start(NoteAfterDestroying(owner, notes));
    // Waits for the same frame as DestroyOwner but was started later, so the host is gone before
    // its turn comes.
    owner->Start(NoteAfter(NextFrame(), notes, "sibling"));
    StepFrames(loop, 2);

    EXPECT_THAT(notes, IsEmpty());
}

} // namespace
