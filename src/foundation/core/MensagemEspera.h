#pragma once
// What a work run behind the wait window receives to tell the user where it is: a setter of the
// window's text, callable from any thread (the window layer's TAguardeGIFFactory supplies it; logic
// that runs without a window is given one that does nothing or records).
#include <QString>
#include <functional>

using TSetMensagem = std::function<void(const QString &)>;
