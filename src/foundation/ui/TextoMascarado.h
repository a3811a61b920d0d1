#pragma once
// The text of an edit with an input mask as the suite's filters read it.
#include <QLineEdit>
#include <QString>

// With a mask: the literals kept and every position left unfilled a blank, at the ends as in the
// middle (a "999999/99" edit holding "12" reads "12    /  "). Without one: the text as typed.
QString TextoMascarado(const QLineEdit &edit);
