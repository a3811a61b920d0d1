#pragma once
// The rules' data files, compiled in as resources under ":/chart_of_accounts/".
#include <QString>

// The UTF-8 text of a data file; raises `ausente` when it is not there.
QString TextoTabelaPCASP(const QString &arquivo, const QString &ausente);
