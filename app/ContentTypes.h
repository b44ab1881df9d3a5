#pragma once

namespace App {

/// Registers every type content files may name above the platform (whose runtime
/// registers its own): the framework's, the game template's and the gameplay's. Runs
/// before any scene is loaded.
void RegisterContentTypes();

/// Puts the process-wide state of the framework back to its start-up state (the engine,
/// injection, delayed calls, tasks, pools, the logger's settings and sink), so runs in one
/// process start alike.
void ResetFramework();

}  // namespace App
