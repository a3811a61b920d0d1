#pragma once
// The services a generator works with, handed to it when it is created (no global reach-through):
// the accounting connection, the payroll connection, the screen's progress listener. Messages and
// questions go through the program's dialog service (foundation/core/Dialogs.h).
#include "generation/core/IDmGeracao.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class TFDConnection;

struct TContextoGeracao {
    // Main connection to the accounting database of the exercise (every query of the run).
    TFDConnection *Conexao = nullptr;
    // The payroll system's database; may return nullptr or raise when it is absent or not configured.
    std::function<TFDConnection *()> ConexaoTasmor;
    // The generation screen (or a test's listener); may be null.
    IProgressoGeracao *Progresso = nullptr;
    // True when the program runs under a debugger (the balance run then asks about PFR).
    bool EmDepuracao = false;
    // Today's date for the run (generation date, file dates); empty: the system's date.
    std::function<QDate()> Hoje;
    // Software supplier's company name, printed in the error report's footer (installation setting).
    QString NomeFornecedor;
    // The program's second command-line argument (empty when it has none); a run of the development
    // team's desk ("design") packs also with errors where the profile says so.
    QString SegundoArgumento;
};
