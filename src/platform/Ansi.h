#pragma once
// Windows-1252 ("ANSI") text, the code page of the suite's files and of the court's layouts.
#include <QByteArray>
#include <QString>

// Characters that Windows-1252 cannot hold become '?', one per character.
QByteArray ToAnsi(const QString &text);
// Every byte maps to a character (the five unassigned bytes to the control characters U+0081...).
QString FromAnsi(const QByteArray &bytes);
