#pragma once

#include <QString>

#include <functional>

namespace app {

/// Shows the error text of a save, if there is one, in the error popup. True when there is none.
bool succeeded(const QString& error);

/// Runs work that reads the database or the parameter store, and shows what it throws in the error popup.
/// True when it ran to its end. No exception may reach the event loop or QML, so every handler of a tap, a
/// timer or an answer does such work in here.
bool showingErrors(const std::function<void()>& work);

} // namespace app
