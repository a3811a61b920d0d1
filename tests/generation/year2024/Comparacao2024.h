#pragma once
// The 2025 generator on a 2024 test's database, so that a test can show what the same data gives under
// the rules of 2025: the client record is moved to the exercise 2025 and the clock to `hoje`.
#include "foundation/db/FDConnection.h"
#include "generation/year2024/DmArqs_2024.h"

#include <QDate>
#include <memory>

inline std::unique_ptr<TDmArqs_2025> Gerador2025(TFDConnection *conexao, IProgressoGeracao *progresso,
                                                 const QDate &hoje) {
    conexao->ExecSQL(QStringLiteral("UPDATE CADCLI SET MEXER = '2025'"));
    TContextoGeracao ctx;
    ctx.Conexao = conexao;
    ctx.Progresso = progresso;
    ctx.Hoje = [hoje] { return hoje; };
    return std::make_unique<TDmArqs_2025>(ctx);
}
