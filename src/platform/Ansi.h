#pragma once
// Windows-1252 ("ANSI") text, the code page of the suite's files and of the court's layouts.
#include <QByteArray>
#include <QString>

// Characters that Windows-1252 cannot hold become '?', one per character.
QByteArray ToAnsi(const QString &text);
// The text as a Windows-1252 column keeps it: each character the code page cannot hold becomes '?', one
// per character (a character beyond the BMP too); every other character stays.
QString NoWindows1252(const QString &text);
// Every byte maps to a character (the five unassigned bytes to the control characters U+0081...).
QString FromAnsi(const QByteArray &bytes);
