/*
 * Checks how a Container makes, shares, starts and destroys services, using small types that write
 * what happens to them into a shared Diary. The fixture binds that diary in the root, and child
 * containers find it through their parent. Initialising and ticking happen only as StepFrames
 * advances the loop, after ResolveRoots has made the services.
 */
#include "platform/Container.h"
#include "support/Testing.h"

using namespace Platform;
using namespace Testing;

namespace {

struct Diary {
    QStringList notes;
};

struct IHarbour {
    virtual ~IHarbour() = default;
};

struct Harbour : ITickable, IInitializable, IHarbour {
    explicit Harbour(Diary& diary)
        : notes(diary.notes)
    {
    }
    ~Harbour() override { notes << "harbour gone"; }

    void Initialize() override { notes << "initialised"; }
    void Tick() override { notes << "tick"; }

    QStringList& notes;
};

struct Ship {
    Ship(int berth, Diary& diary, const IHarbour& harbour)
        : berth(berth)
        , notes(diary.notes)
        , harbour(harbour)
    {
    }
    ~Ship() { notes << "ship gone"; }

    int berth;
    QStringList& notes;
    const IHarbour& harbour;
};

struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

struct Containers : testing::Test {
    Containers() { root.BindReference(diary); }

    // Declared first and so destroyed last: a Harbour still writes its note while the root is
    // being destroyed.
    Diary diary;
    FrameLoop loop;
    Container root{loop};
};

TEST_F(Containers, AServiceIsMadeOnceAndOutlivesThoseThatNeedIt)
{
    {
        Container scene(&root);
        // Only the berth is given here; the container supplies the diary and the harbour.
        scene.BindMethod<Ship>([](Container& container) { return container.Create<Ship>(1); }, "ferry");
        scene.Bind<Factory<Ship, int>>();
        scene.Bind<Harbour>().As<IHarbour>();

        EXPECT_EQ(&scene.Resolve<Ship>("ferry").harbour, &scene.Resolve<Harbour>());
        EXPECT_EQ((scene.Resolve<Factory<Ship, int>>().Create(4)->berth), 4);
        // The ship was bound under a name, so asking without one finds nothing.
        EXPECT_EQ(scene.TryResolve<Ship>(), nullptr);
        // A parent does not see what its child has bound.
        EXPECT_EQ(root.TryResolve<IHarbour>(), nullptr);
        // The ship from the factory was a temporary and has already left its note.
        diary.notes.clear();
    }
    // The ship refers to the harbour, so it must go first.
    EXPECT_THAT(diary.notes, ElementsAre("ship gone", "harbour gone"));
}

TEST_F(Containers, AServiceBoundFramesLaterIsInitialisedOnceAndTicked)
{
    StepFrames(loop, 3);
    root.Bind<Harbour>();
    root.ResolveRoots();
    StepFrames(loop, 2);

    EXPECT_THAT(diary.notes, ElementsAre("initialised", "tick", "tick"));
}

TEST_F(Containers, AChildWaitsForItsActivation)
{
    Container scene(&root);
    scene.Bind<Harbour>();
    scene.Bind<Component>();
    scene.ResolveRoots();
    StepFrames(loop, 2);
    EXPECT_THAT(diary.notes, IsEmpty());
    EXPECT_FALSE(scene.Resolve<Component>().IsEnabled());

    scene.SetActive(true);
    StepFrames(loop, 1);
    EXPECT_THAT(diary.notes, ElementsAre("initialised", "tick"));
    EXPECT_TRUE(scene.Resolve<Component>().IsEnabled());
}

TEST_F(Containers, WiringErrorsNameTheType)
{
    root.Bind<Hen>();
    // Egg is not bound yet, so the message names the missing type. Once it is bound, the same call
    // runs into the circle.
    EXPECT_THAT(FailureOf([&] { root.Resolve<Hen>(); }), Mentions("Egg"));
    root.Bind<Egg>();
    EXPECT_THAT(FailureOf([&] { root.Resolve<Hen>(); }), Mentions("Hen depends on itself"));
    EXPECT_THAT(FailureOf([&] { root.Bind<Egg>(); }), Mentions("Egg is bound twice"));
}

} // namespace
