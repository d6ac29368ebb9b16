/*
 * Models a list of drafts for QML, together with the actions that can be started on a row. Each
 * row holds a mission and computes its properties from it when they are read. Clicks on a draft
 * come in as row numbers, while the private actions share one signature and take the draft itself,
 * so that Ask can be handed an action along with its question. The two overlays are members of the
 * menu, and three events let code outside it react.
 */
#pragma once

#include "editor/menu/Drafts.h"
#include "editor/menu/Overlays.h"
#include "widgets/RowModel.h"

#include <QUrl>

namespace Corvane::Framework::Examples {

/// A row of the draft list.
struct MissionEditorDraftItem {
    Q_GADGET
    Q_PROPERTY(QString name READ Name)
    Q_PROPERTY(QString date READ Date)
    Q_PROPERTY(QUrl picture READ Picture)
    Q_PROPERTY(bool isPublished READ IsPublished)
    Q_PROPERTY(QString code READ Code)

public:
    QString Name() const { return mission.Name(); }
    QString Date() const;
    QUrl Picture() const;
    bool IsPublished() const { return mission.IsPublished(); }
    // A mission without a code gives an empty text here, so the property always has a string to
    // show.
    QString Code() const { return mission.Code().value_or(QString()); }

    CustomMission mission;
};

/// The player's drafts, and all that can be done with one without opening it.
class MissionEditorMenu : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MissionEditorMenuModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* drafts READ Drafts CONSTANT)
    Q_PROPERTY(int draftLimit MEMBER DraftLimit CONSTANT)
    Q_PROPERTY(QString code MEMBER code NOTIFY codeChanged)
    Q_PROPERTY(bool canFetch READ VerifyMissionCode NOTIFY codeChanged)
    Q_PROPERTY(Corvane::Framework::Examples::MissionEditorProcessing* processing READ Processing CONSTANT)
    Q_PROPERTY(Corvane::Framework::Examples::MissionEditorOverlay* published READ PublishingSuccessful CONSTANT)

public:
    MissionEditorMenu(CustomMissionEditorService& editorService, const DraftStore& store,
        MissionEditorConfirmChoice& confirmChoice, const DraftCheck& check);

    Platform::Event<const CustomMission&> NewMission;
    Platform::Event<const CustomMission&> EditMission;
    Platform::Event<> CloseEditor;

    void Initialize(const std::vector<CustomMission>& drafts);

    Widgets::Rows* Drafts() { return &rows; }
    // Only the length counts: five characters are refused, six or more pass. As canFetch is
    // notified by codeChanged, C++ code that writes the code itself must emit that signal, or QML
    // keeps the old answer.
    bool VerifyMissionCode() const { return code.size() >= CodeLength; }
    MissionEditorProcessing* Processing() { return &processing; }
    MissionEditorOverlay* PublishingSuccessful() { return &publishingSuccessful; }

    Q_INVOKABLE void OnClickNewMission();
    Q_INVOKABLE void OnClickFetchFromServer();
    Q_INVOKABLE void OnClickCloseEditor();
    Q_INVOKABLE void OnClickEdit(int row);
    Q_INVOKABLE void OnClickPublish(int row);
    Q_INVOKABLE void OnClickTrash(int row);
    Q_INVOKABLE void OnClickDuplicate(int row);

Q_SIGNALS:
    void codeChanged();

private:
    static constexpr int DraftLimit = 25;
    static constexpr int CodeLength = 6;

    using DraftAction = void (MissionEditorMenu::*)(const CustomMission&);

    // With 24 rows there is room for one more, with 25 there is none.
    bool HasRoom() const { return rows.rowCount() < DraftLimit; }
    /// Says so when the list holds as many drafts as may be kept.
    bool CheckForRoom();

    void Ask(const QString& question, DraftAction action, int row);
    void Publish(const CustomMission& draft);
    void Trash(const CustomMission& draft);
    void Duplicate(const CustomMission& draft);
    void AddRow(const CustomMission& draft);
    QString FetchFailure(const QString& code, const std::exception& failure) const;

    // These references are borrowed, so what they refer to must outlive the menu.
    CustomMissionEditorService& editorService;
    const DraftStore& store;
    MissionEditorConfirmChoice& confirmChoice;
    const DraftCheck& check;
    Widgets::RowModel<MissionEditorDraftItem> rows;
    QString code;
    MissionEditorProcessing processing;
    MissionEditorPublishingSuccessful publishingSuccessful;
    // Declared last and so destroyed first, while the rows and overlays still exist.
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework::Examples
