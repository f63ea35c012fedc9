#pragma once
/// "VitrineLoja": the shop panel on its own, as the menu shows it, for looking at it and for
/// buying from a script: the panel rises in at the start, reads and writes the real store
/// (--data-dir), and its controller answers the matches played afterwards in the same run. The
/// round green button at the top left plays a match.
namespace platform {
class Engine;
}

void RegisterVitrineLoja(platform::Engine& engine);
