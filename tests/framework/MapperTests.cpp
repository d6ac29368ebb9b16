/*
 * Checks the mapper that tracks objects, writes them to an embedded store and reads them back with
 * their relations. Four small record types describe their tables through attributes, and a context
 * holds a set for each. The fixture stores one port with two berths and a crane. Tests then change
 * objects, pass them to Update, Add or Remove and save, and compare the objects, their tracked
 * states and the content of the store. Much of it is about failure: what a refused save undoes,
 * what it keeps, and whether later saves still work. Contexts are made on the connection before
 * the database is opened.
 */
#include "framework/mapper/DocumentContext.h"
#include "framework/mapper/EntityStateManager.h"
#include "framework/mapper/TableRelation.h"
#include "platform/json/JsonForm.h"
#include "support/FullDisk.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;
using Platform::Record;

namespace {

enum class Tide { Low, High };

Platform::EnumNames NamesOf(Tide)
{
    // The numbers have to match the enumerators, as values are stored and queried by number: the
    // first test asks for High as 1.
    return {{{0, "Low"}, {1, "High"}}};
}

struct Berth;
struct Crane;
struct Pilot;

struct Port : IState {
    Guid id = Guid::createUuid();
    std::optional<QString> name;
    Tide tide = Tide::Low;
    float depth = 0;
    bool isOpen = false;
    std::optional<DateTime> dredgedAt;
    Platform::OrderedMap<QString, int> dues;
    int visitors = 0;
    // Parents own their children and children point back weakly. Owning pointers both ways would
    // keep the objects alive after their context.
    std::vector<std::shared_ptr<Berth>> berths;
    std::shared_ptr<Pilot> pilot;

    static void Describe(Record<Port>& record);
};

struct Berth : IState {
    Guid id = Guid::createUuid();
    Guid portId;
    int number = 0;
    std::weak_ptr<Port> port;
    // An absent list is not the same as an empty one: adding a child to an absent list logs a
    // warning.
    std::optional<std::vector<std::shared_ptr<Crane>>> cranes;

    static void Describe(Record<Berth>& record);
};

struct Crane : IState, INotifyObjectStateChanged, INotifyPropertyChanged {
    Guid id = Guid::createUuid();
    Guid berthId;
    int reach = 0;
    std::weak_ptr<Berth> berth;
    // The states in the order in which the tracker reported them.
    std::vector<EntityState> states;

    void OnObjectStateChanged(EntityState state) override { states.push_back(state); }

    static void Describe(Record<Crane>& record)
    {
        // Reach stands before Id, so the key has to be found by its attribute and not by its
        // place.
        record.Mark(TableAttribute{"Cranes"})
            .Field("Reach", &Crane::reach)
            .Field("Id", &Crane::id, PrimaryKeyAttribute())
            .Field("BerthId", &Crane::berthId, ForeignKeyAttribute{"Berths"})
            .Field("Berth", &Crane::berth, NavigationPropertyAttribute());
    }
};

struct Pilot : IState {
    Guid id = Guid::createUuid();
    Guid portId;
    // The parent has a single pointer for this relation, not a list, so there is room for one
    // pilot in each port.
    std::weak_ptr<Port> port;

    static void Describe(Record<Pilot>& record)
    {
        record.Mark(TableAttribute{"Pilots"})
            .Field("Id", &Pilot::id, PrimaryKeyAttribute())
            .Field("PortId", &Pilot::portId, ForeignKeyAttribute{"Ports", ConstrainmentType::Cascade})
            .Field("Port", &Pilot::port, NavigationPropertyAttribute());
    }
};

void Port::Describe(Record<Port>& record)
{
    // Name must be present, have two to eight characters and be unique among the ports; several
    // tests cause their failures through these rules. Visitors gets no column and does not survive
    // a restart.
    record.Mark(TableAttribute{"Ports"})
        .Field("Id", &Port::id, PrimaryKeyAttribute())
        .Field("Name", &Port::name, RequiredAttribute(), MinLengthAttribute{2}, MaxLengthAttribute{8},
            StringIndexAttribute{8, true})
        .Field("Tide", &Port::tide)
        .Field("Depth", &Port::depth)
        .Field("IsOpen", &Port::isOpen, IsPartOfDemoAttribute())
        .Field("DredgedAt", &Port::dredgedAt)
        .Field("Dues", &Port::dues)
        .Field("Visitors", &Port::visitors, NoColumnAttribute())
        .Field("Berths", &Port::berths, NavigationPropertyAttribute())
        .Field("Pilot", &Port::pilot, NavigationPropertyAttribute());
}

void Berth::Describe(Record<Berth>& record)
{
    record.Mark(TableAttribute{"Berths"})
        .Field("Id", &Berth::id, PrimaryKeyAttribute())
        .Field("PortId", &Berth::portId, ForeignKeyAttribute{"Ports"})
        .Field("Number", &Berth::number, IndexAttribute{true})
        .Field("Port", &Berth::port, NavigationPropertyAttribute())
        .Field("Cranes", &Berth::cranes, NavigationPropertyAttribute());
}

struct PortContext : DocumentContext {
    explicit PortContext(IConnection& connection)
        : DocumentContext(connection)
    {
        // The sets below are initialised before this body runs, so all four exist when
        // construction is finished.
        FinishConstruction();
    }

    // The order of the sets is also the order of the tables in the configuration, where Cranes is
    // at index 2.
    DbSet<Port> ports = Set<Port>();
    DbSet<Berth> berths = Set<Berth>();
    DbSet<Crane> cranes = Set<Crane>();
    DbSet<Pilot> pilots = Set<Pilot>();
};

std::shared_ptr<Port> NewPort(const QString& name)
{
    const auto port = std::make_shared<Port>();
    port->name = name;
    return port;
}

std::shared_ptr<Berth> NewBerth(const Port& port, int number)
{
    const auto berth = std::make_shared<Berth>();
    berth->portId = port.id;
    berth->number = number;
    // Gives the berth an empty list instead of none, so that adding a crane logs no warning.
    berth->cranes.emplace();
    return berth;
}

// The foreign key passed in also decides which type of child is made.
template <class Child>
std::shared_ptr<Child> NewChild(Guid Child::*foreignKey, const Guid& parent)
{
    const auto child = std::make_shared<Child>();
    (*child).*foreignKey = parent;
    return child;
}

/// Starts with one stored port, which has two berths, the first with a crane.
struct Mapper : testing::Test {
    Mapper()
    {
        database.Open();
        // Only the port is added below. The berths and the crane are stored because they can be
        // reached from it.
        port->berths = {first, second};
        first->cranes = {crane};
        context->ports.Add(port);
        context->SaveChanges();
    }

    void Restart()
    {
        // The objects in the fixture's members belong to the old context, so after a restart tests
        // look records up again by id.
        context.emplace(database.Restart());
        database.Open();
    }

    /// What the file holds.
    std::shared_ptr<Port> StoredPort() const { return database.Connection().Box()->SelectKey<Port>("Ports", port->id); }
    std::int64_t Count(const QString& query) const { return database.Connection().Box()->SelectCount(query); }

    TestDatabase database;
    // Optional, so that a test can replace the context or end it early.
    std::optional<PortContext> context{std::in_place, database.Connection()};
    std::shared_ptr<Port> port = NewPort("Tessel");
    // Needs the id of the port, so the port has to be declared before the berths, and the first
    // berth before the crane.
    std::shared_ptr<Berth> first = NewBerth(*port, 1);
    std::shared_ptr<Berth> second = NewBerth(*port, 2);
    std::shared_ptr<Crane> crane = NewChild(&Crane::berthId, first->id);
};

} // namespace

TEST_F(Mapper, EveryKindOfValueComesBackAsItWasWritten)
{
    // With the byte order mark in front and the anchor at the end this is exactly eight UTF-16
    // units, the longest name allowed.
    port->name = "\uFEFFTëssel⚓";
    port->tide = Tide::High;
    // The next float after 16, which would be lost if the value were rounded to fewer digits on
    // its way.
    port->depth = 16.000002f;
    port->isOpen = true;
    port->dredgedAt = Platform::MaxDateTime;
    port->dues = {{"tanker", 9}, {"barge", 2}};
    port->visitors = 7;
    context->SaveAtOnce([&] { context->ports.Update(port); });

    Restart();
    // This context is new, so the object is built from the store and is not the one written above.
    const auto read = context->ports.SelectWhere("where Tide == ? & IsOpen == ?", {1, true}).at(0);
    EXPECT_EQ(std::tie(read->id, read->name, read->tide, read->depth, read->dredgedAt, read->dues),
        std::tie(port->id, port->name, port->tide, port->depth, port->dredgedAt, port->dues));
    EXPECT_EQ(read->visitors, 0);
    EXPECT_THAT(database.Connection().Box()->Schema().at("Ports").columns,
        ElementsAre("Id", "Name", "Tide", "Depth", "IsOpen", "DredgedAt", "Dues"));
    EXPECT_EQ(context->ports.MetaData().IsPartOfDemoKey(), "IsOpen");
}

TEST_F(Mapper, AContextHasOneObjectForEachKeyAndAnotherContextHasItsOwn)
{
    // Both contexts use the same connection, and both are made before it opens.
    PortContext other(database.Restart());
    context.emplace(database.Connection());
    database.Open();

    const auto read = context->ports.Find(port->id);
    read->name = "Greyfen";
    context->ports.Update(read);
    // The query goes by the stored name, as the new one is not saved yet. What it returns is the
    // tracked object with its unsaved name.
    EXPECT_THAT(context->ports.SelectWhere("where Name == ?", {"Tessel"}), ElementsAre(read));
    EXPECT_EQ(read->name, "Greyfen");
    EXPECT_EQ(other.ports.Find(port->id)->name, "Tessel");
    EXPECT_EQ(context->ports.Find(Guid::createUuid()), nullptr);

    context->ports.Detach(read);
    // The old object is still held here, so a different pointer can only be a new object.
    EXPECT_NE(context->ports.Find(port->id), read);
}

TEST_F(Mapper, ASaveWritesWhatUpdateAccepted)
{
    QStringList announced;
    const auto subscription =
        crane->PropertyChanged.Subscribe([&](const QString& name, const std::any&) { announced.append(name); });
    // An update without a changed value leaves the state as it was.
    context->cranes.Update(crane);
    EXPECT_EQ(context->cranes.GetEntityState(crane), EntityState::Unchanged);

    crane->reach = 30;
    context->cranes.Update(crane);
    EXPECT_EQ(context->cranes.GetEntityState(crane), EntityState::Modified);
    // Set after the update and so not accepted: the save writes 30 and puts the object back to 30.
    crane->reach = 40;
    second->number = 9;
    context->SaveChanges();
    EXPECT_EQ(crane->reach, 30);
    EXPECT_EQ(second->number, 9) << "Without an update it is neither written nor put back.";
    EXPECT_THAT(announced, ElementsAre("Reach"));
    // Added comes from the fixture. The return to Unchanged after its save is not reported.
    EXPECT_THAT(crane->states, ElementsAre(EntityState::Added, EntityState::Modified, EntityState::Modified));

    // The written value is what a later failure goes back to.
    crane->reach = 50;
    context->cranes.Update(crane);
    database.FailWrites(true);
    EXPECT_THROW(context->SaveChanges(), Platform::DatabaseError);
    // Back to the 30 of the last save, not to the 0 the crane began with.
    EXPECT_EQ(crane->reach, 30);

    Restart();
    EXPECT_EQ(context->cranes.Find(crane->id)->reach, 30);
    EXPECT_EQ(context->berths.Find(second->id)->number, 2);
}

TEST_F(Mapper, AValueThatBreaksARuleIsRefusedAndHidesNoOtherChange)
{
    // No name at all, one character where two are needed, and nine where eight are allowed.
    const std::pair<std::optional<QString>, const char*> cases[]{
        {std::nullopt, "property is marked as required but object is null."},
        {"T", "string value minimum length not met."},
        {"Brinkmoor", "string value maximum length not met."},
    };
    for (const auto& [name, failure] : cases) {
        port->name = name;
        EXPECT_EQ(FailureOf([&] { context->ports.Update(port); }), failure);
    }

    crane->reach = 30;
    // The exchange hands back the true id, which is restored below before the crane can be
    // updated.
    const Guid id = std::exchange(crane->id, Guid::createUuid());
    EXPECT_EQ(FailureOf([&] { context->cranes.Update(crane); }), "Property value cannot be changed. (Id)");
    crane->id = id;
    context->SaveAtOnce([&] { context->cranes.Update(crane); });
    // The refused update did not use up the change of reach: the next one still saw it and had it
    // written.
    EXPECT_EQ(context->cranes.SelectWhere("where Reach == ?", {30}).size(), 1);

    Port invalid = *StoredPort();
    invalid.name = "T";
    // Writes to the store directly, past the check in Update, so that an invalid record is there
    // to be read.
    database.Connection().Box()->Update(RecordTypeOf<Port>(), "Ports", port->id, invalid);
    Restart();
    EXPECT_EQ(FailureOf([&] { context->ports.Load(); }), "string value minimum length not met.");
}

TEST_F(Mapper, MisuseIsRefusedWithItsReason)
{
    // One type names no table, the other claims a table that the context already has a set for.
    struct Tableless : IState {
        static void Describe(Record<Tableless>&) {}
    };
    struct SecondPort : IState {
        static void Describe(Record<SecondPort>& record) { record.Mark(TableAttribute{"Ports"}); }
    };
    const auto stranger = NewPort("Greyfen");
    // A copy has the same id but is another object, so it fails on the key and not on being
    // tracked.
    const auto twin = std::make_shared<Port>(*port);
    const auto& ports = context->ports;

    // The cases run in this order on one context. The one that restarts the database must stay
    // last, as it leaves the connection closed for whatever follows.
    const std::pair<std::function<void()>, const char*> cases[]{
        {[&] { ports.Add(port); }, "Cannot add entity as it is already tracked. Unchanged"},
        {[&] { ports.Add(twin); }, "Cannot add object, key already exists."},
        {[&] { ports.Add(nullptr); }, "Missing record."},
        {[&] { ports.Attach(port); }, "Cannot set entity to unchanged if it is already tracked."},
        {[&] { ports.Update(stranger); }, "cannot update entity as it is not found / detached."},
        {[&] { ports.Remove(stranger); }, "cannot remove entity as it is not found / detached."},
        {[&] { ports.Detach(stranger); }, "Cannot set entity to detached as it is not attached."},
        {[&] { context->Set(RecordTypeOf<Port>())->Add(crane); }, "Crane not supported, supply type of "},
        {[&] { context->Set(RecordTypeOf<Tableless>()); }, "Cannot create set meta data: table attribute not found."},
        {[&] { context->Set(RecordTypeOf<SecondPort>()); }, "Cannot add set to the manager: duplicate."},
        {[&] { database.Restart(), ports.All(); }, "Missing open connection"},
    };
    for (const auto& [misuse, reason] : cases)
        EXPECT_THAT(FailureOf(misuse), Mentions(reason));
}

TEST_F(Mapper, DerivedAttachedAndNeverStoredRecordsAreSaved)
{
    // Has no description of its own and is stored as a plain port.
    struct FreePort : Port {};
    const auto derived = std::make_shared<FreePort>();
    derived->name = "Free";
    context->ports.Add(derived);

    const auto passing = NewPort("Passing");
    context->ports.Add(passing);
    // Added and removed before any save, so it is never written and ends as detached.
    context->ports.Remove(passing);

    // The tracked object has to go first, as a context accepts one object for each key.
    context->ports.Detach(port);
    const auto attached = StoredPort();
    // A set made on the spot shares the tracking of its context, so the update below can go
    // through another set.
    DbSet<Port>(*context).Attach(attached);
    // Changed after attaching, so that the update finds a difference from the attached value.
    attached->depth = 12;
    context->ports.Update(attached);

    int saves = 0;
    const auto subscription = context->SavingChanges.Subscribe([&](DocumentContext&) { ++saves; });
    context->SaveChanges();
    EXPECT_EQ(saves, 1);
    EXPECT_THAT(context->ports.All(), ElementsAre(attached, derived));
    EXPECT_EQ(context->ports.GetEntityState(passing), EntityState::Detached);
    EXPECT_EQ(StoredPort()->depth, 12);
}

TEST_F(Mapper, AUniqueIndexClashInTheMiddleOfASaveWritesNothingAndRestoresTheObjects)
{
    const auto added = NewPort("Greyfen");
    context->ports.Add(added);
    port->name = "Renamed";
    port->dues.Set("barge", 2);
    // Both berths now have number 1. The second gets no update of its own; the update of the port
    // reaches it.
    second->number = first->number;
    context->ports.Update(port);
    context->cranes.Remove(crane);

    EXPECT_EQ(FailureOf([&] { context->SaveChanges(); }), "UniqueIndexConflict");
    // The new port, the renamed one and the removed crane were in the same save as the clash, so
    // none of them reached the store.
    EXPECT_EQ(Count("from Ports"), 1);
    EXPECT_EQ(Count("from Cranes"), 1);
    EXPECT_EQ(StoredPort()->name, "Tessel");
    EXPECT_EQ(port->name, "Tessel");
    EXPECT_TRUE(port->dues.empty());
    EXPECT_EQ(second->number, 2);
    EXPECT_EQ(second->port.lock(), port);
    EXPECT_EQ(context->ports.GetEntityState(port), EntityState::Unchanged);
    EXPECT_EQ(context->cranes.GetEntityState(crane), EntityState::Unchanged);
    // An added object stays added after a failed SaveChanges, and the next save below writes it.
    EXPECT_EQ(context->ports.GetEntityState(added), EntityState::Added);

    context->SaveChanges();
    EXPECT_EQ(Count("from Ports"), 2);
}

TEST_F(Mapper, AFailedInsertIsTakenOutSoThatLaterSavesWork)
{
    const auto clashing = NewBerth(*port, first->number);
    clashing->cranes = {NewChild(&Crane::berthId, clashing->id)};
    const auto insert = [&] { context->SaveAtOnce([&] { context->berths.Add(clashing); }); };
    EXPECT_EQ(FailureOf(insert), "UniqueIndexConflict");
    // Unlike SaveChanges, a failed SaveAtOnce takes its insert back out. Left in the list, the
    // berth would be found again by the next update of the port and clash once more.
    EXPECT_THAT(port->berths, ElementsAre(first, second));
    context->SaveAtOnce([&] { context->ports.Update(port); });
    EXPECT_EQ(Count("from Cranes"), 1);

    // Number 3 is free, so the same object goes in now and brings its crane along, which makes
    // two.
    clashing->number = 3;
    insert();
    EXPECT_EQ(Count("from Cranes"), 2);
}

TEST_F(Mapper, AFullDiskFailsTheSaveButNotTheNext)
{
    const auto update = [&] {
        // A key of 200,000 characters cannot fit in the 100,000 that the disk takes below.
        port->dues.Set(QString(200'000, 'x'), 1);
        context->SaveAtOnce([&] { context->ports.Update(port); });
    };
    {
        // The limit holds until the end of this block; the second update runs without it.
        const FullDisk fullDisk(100'000);
        EXPECT_THROW(update(), Platform::DatabaseError);
    }
    EXPECT_TRUE(port->dues.empty());
    EXPECT_TRUE(StoredPort()->dues.empty());
    update();
    EXPECT_EQ(StoredPort()->dues.size(), 1);
}

/// Two contexts on one connection, and in one of them a change and an insert that the disk refused and that were kept.
struct KeptChanges : Mapper {
    KeptChanges()
    {
        // The base class stored the port through its own context. Here that context is replaced,
        // so that it shares the connection with the other one, which the member below has already
        // restarted.
        context.emplace(database.Connection());
        database.Open();
        // The object of the new context, whereas port still points to the one of the old.
        read = context->ports.Find(port->id);
    }

    /// Under a full disk that refuses every save.
    void KeepADepthAndAnInsert()
    {
        // In force until this method returns. The saves still throw, but their changes are not
        // undone; refusals after the return are undone again.
        const KeepRefusedChanges keep;
        read->depth = 12;
        EXPECT_THROW(context->SaveAtOnce([&] { context->ports.Update(read); }), Platform::DatabaseError);
        EXPECT_THROW(context->SaveAtOnce([&] { context->ports.Add(added); }), Platform::DatabaseError);
    }

    PortContext other{database.Restart()};
    std::shared_ptr<Port> read;
    std::shared_ptr<Port> added = NewPort("Greyfen");
};

/// What goes on without its save keeps its changes for the next save of the context, or for the first save of another
/// that the disk takes. A refused save that does not keep undoes only its own.
TEST_F(KeptChanges, WaitUntilASaveIsKept)
{
    {
        const FullDisk fullDisk(1);
        KeepADepthAndAnInsert();
        // Refused without keeping, so only this change is taken back: the depth of 12 stays on the
        // object.
        read->isOpen = true;
        EXPECT_THROW(context->SaveAtOnce([&] { context->ports.Update(read); }), Platform::DatabaseError);
        EXPECT_THROW(context->SaveAtOnce([&] { context->ports.Remove(read); }), Platform::DatabaseError);
    }
    EXPECT_EQ(read->depth, 12);
    EXPECT_FALSE(read->isOpen);
    EXPECT_EQ(context->ports.GetEntityState(read), EntityState::Modified) << "A removal that failed is undone.";
    EXPECT_EQ(context->ports.GetEntityState(added), EntityState::Added);
    // The kept depth is so far only in memory.
    EXPECT_EQ(StoredPort()->depth, 0);

    other.SaveAtOnce([&] { other.ports.Add(NewPort("Vlie")); });
    // The other context's save was the first that the disk took, and it wrote the kept changes
    // with it: Tessel, Greyfen and Vlie make three ports.
    EXPECT_EQ(StoredPort()->depth, 12);
    EXPECT_EQ(Count("from Ports"), 3);
    EXPECT_EQ(context->ports.GetEntityState(added), EntityState::Unchanged);
}

/// A kept change that the data refuses, such as an insert that clashes with what another context wrote meanwhile,
/// would fail every later save. It is undone instead, with the others that were kept.
TEST_F(KeptChanges, ThatTheDataRefusesAreUndoneAndHoldUpNoLaterSave)
{
    {
        const FullDisk fullDisk(1);
        KeepADepthAndAnInsert();
    }
    // Names are unique, so the kept insert of the same name can no longer be written. This save
    // itself succeeds and the clash is only logged.
    other.SaveAtOnce([&] { other.ports.Add(NewPort("Greyfen")); });
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("UniqueIndexConflict")));
    EXPECT_EQ(context->ports.GetEntityState(added), EntityState::Detached);
    EXPECT_EQ(context->ports.GetEntityState(read), EntityState::Unchanged);
    // The depth had no clash of its own but is undone with the insert, as kept changes go
    // together.
    EXPECT_EQ(read->depth, 0);

    read->isOpen = true;
    context->SaveAtOnce([&] { context->ports.Update(read); });
    EXPECT_TRUE(StoredPort()->isOpen);
    // Tessel and the Greyfen of the other context.
    EXPECT_EQ(Count("from Ports"), 2);
}

TEST_F(Mapper, ReadingOneRecordBringsAllRelatedOnesWhichEndWithTheContext)
{
    Restart();
    // Weak pointers, so that the test itself keeps nothing alive and the context is the only owner
    // when it is reset.
    const std::weak_ptr<Crane> readCrane = context->cranes.Find(crane->id);
    const std::weak_ptr<Port> readPort = readCrane.lock()->berth.lock()->port;
    ASSERT_EQ(readPort.lock()->berths.size(), 2);
    // Only the crane was asked for; its berth, the port and the port's other berth came with it.
    EXPECT_THAT(*readPort.lock()->berths[0]->cranes, ElementsAre(readCrane.lock()));
    EXPECT_EQ(readPort.lock()->berths[1]->port.lock(), readPort.lock());

    context.reset();
    EXPECT_TRUE(readPort.expired() && readCrane.expired());
}

TEST_F(Mapper, ChildrenJoinAndLeaveTheirParents)
{
    const auto added = NewBerth(*port, 3);
    const auto appended = NewBerth(*port, 4);
    const auto pilot = NewChild(&Pilot::portId, port->id);
    context->berths.Add(added);
    context->pilots.Add(pilot);
    // This one is never given to a set: the update of the port finds it in the list and links it
    // back. The two added through their sets join the port by their foreign key.
    port->berths.push_back(appended);
    crane->reach = 30;
    context->ports.Update(port);
    EXPECT_THAT(port->berths, ElementsAre(first, second, added, appended));
    EXPECT_EQ(appended->port.lock(), port);
    // The same update also reached the crane, two levels below the port.
    EXPECT_EQ(context->cranes.GetEntityState(crane), EntityState::Modified);
    context->SaveChanges();
    EXPECT_EQ(port->pilot, pilot);
    EXPECT_EQ(Count("from Berths"), 4);

    // The argument is the very list that the removals empty, so it must not be walked in place
    // while they run.
    context->berths.RemoveRange(port->berths);
    context->pilots.Remove(pilot);
    EXPECT_THAT(port->berths, IsEmpty());
    EXPECT_EQ(port->pilot, nullptr);
    context->SaveChanges();
    EXPECT_EQ(Count("from Berths"), 0);

    Restart();
    const auto orphan = context->cranes.Find(crane->id);
    // Removing a berth does not remove its crane. The crane keeps the old key, but the pointer
    // finds nothing.
    EXPECT_EQ(orphan->berthId, first->id);
    EXPECT_TRUE(orphan->berth.expired());
}

TEST_F(Mapper, AnAbsentListAndASecondOnlyChildAreWarnedAbout)
{
    second->cranes.reset();
    context->cranes.Add(NewChild(&Crane::berthId, second->id));
    // The missing list was made for the new child, which the log reports.
    EXPECT_EQ(second->cranes.value().size(), 1);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("Property 'Cranes' of object with key")));

    const auto pilot = NewChild(&Pilot::portId, port->id);
    context->pilots.AddRange({pilot, NewChild(&Pilot::portId, port->id)});
    context->SaveChanges();
    Restart();
    // Two pilots name the same port. The first added keeps the place, and reading logs a warning
    // about the other.
    EXPECT_EQ(context->ports.Find(port->id)->pilot->id, pilot->id);
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("non collection principle property")));
}

TEST_F(Mapper, ForeignKeysAreIndexedAndOnlySetNullIsSupported)
{
    const auto& tables = database.Connection().Config().Tables();
    // Crane asks for no index itself, so this one comes from the foreign key.
    EXPECT_EQ(tables.at(2).indexes.at(0).column, "BerthId");

    const auto& relations = context->RelationManager().GetRelationsForTable("Ports")->PrincipalRelations();
    const auto test = [&](const TableRelation& relation) {
        return FailureOf([&] {
            TableConstraints::TestConstraintOnRelation(*context->EntityTracker().GetObjectStateEntry(port), relation);
        });
    };
    // The relations follow the order of the port's fields. The berths' key names no constrainment
    // type and passes, while the pilots' key asks for a cascade and is refused.
    EXPECT_EQ(test(relations.at(0)), "nothing thrown");
    EXPECT_EQ(test(relations.at(1)), "CASCADE CONSTRAINT NOT SUPPORTED");
}

TEST(RecordRegistry, KnowsTheClassesOfAContextBeforeOneIsMade)
{
    // No context is made in this test. The addresses are compared, so the type must be registered
    // exactly once.
    EXPECT_EQ(std::ranges::count(RecordRegistry::All(), &RecordTypeOf<Pilot>()), 1);
}
