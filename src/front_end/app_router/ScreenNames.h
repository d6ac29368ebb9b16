/*
 * Gives the screens their names as shared strings, so that code which looks a screen up by name
 * spells it the same way.
 */
#pragma once

#include "front_end/routing/ScreenRouter.h"

namespace Corvane::Framework::ScreenNames {

inline const QString Startup = "Startup";
inline const QString Introduction = "Introduction";
inline const QString Login = "Login";
inline const QString SelectGroupProfile = "SelectGroupProfile";
inline const QString StartGame = "StartGame";
inline const QString EditProfile = "EditProfile";
inline const QString SelectMission = "SelectMission";
inline const QString Settings = "Settings";
inline const QString Help = "Help";
// For the transitions the string differs from the identifier, and look-ups by name need the
// string.
inline const QString RestartMissionTransition = "RestartMission_TRANSITION";
inline const QString NextMissionTransition = "NextMission_TRANSITION";
inline const QString ExternalDataTransition = "ExternalData_TRANSITION";
// Taken from the router instead of being spelled again, so the two names cannot drift apart.
inline const QString& LoadingScreenName = ScreenRouter::LoadingScreenName;
inline const QString Achievements = "Achievements";
inline const QString MissionEditorName = "MissionEditor";

} // namespace Corvane::Framework::ScreenNames
