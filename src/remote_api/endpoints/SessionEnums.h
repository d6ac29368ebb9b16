#pragma once

namespace Corvane::Framework {

// The play log stores these by number: add at the end only.

enum class SessionEndType { None, Standard, StandardOnMinimise, StandardOnQuit, Abnormal };
enum class MissionResult { Unknown, Failed, Completed, Aborted };
enum class AuthenticationType { Remote, Cached, WebToken };

} // namespace Corvane::Framework
