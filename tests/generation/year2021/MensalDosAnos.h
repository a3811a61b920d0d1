#pragma once
// The monthly file tests that run every exercise on one database: the generator of an exercise with the
// client record's exercise and its clock in March of that year.
#include "generation/year2018/DmArqs_2018.h"
#include "generation/year2021/DmArqs_2021.h"
#include "generation/writers/MensalFixture.h"

class MensalDosAnosTestBase : public MensalTestBase {
protected:
    // The exercise `ano` in the client record (the fixture's closing line at its year's end), and a
    // generator of that exercise with its clock in March.
    template <class T> std::unique_ptr<TDmArqs_2026> Novo(int ano) {
        Exec(QStringLiteral("UPDATE CADCLI SET MEXER = '%1'").arg(ano));
        Exec(QStringLiteral("UPDATE CONDIA_TCE SET DATAE = '%1-12-31' WHERE PK_CONDIA_TCE = 1").arg(ano));
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [ano] { return QDate(ano, 3, 15); };
        return std::make_unique<T>(ctx);
    }
    // The generator of exercise `ano` (2018 to 2026).
    std::unique_ptr<TDmArqs_2026> NovoDoAno(int ano) {
        switch (ano) {
        case 2018: return Novo<TDMArqs_2018>(ano);
        case 2019: return Novo<TDmArqs_2019>(ano);
        case 2020: return Novo<TDmArqs_2020>(ano);
        case 2021: return Novo<TDmArqs_2021>(ano);
        case 2022: return Novo<TDmArqs_2022>(ano);
        case 2023: return Novo<TDmArqs_2023>(ano);
        case 2024: return Novo<TDmArqs_2024>(ano);
        case 2025: return Novo<TDmArqs_2025>(ano);
        default: return Novo<TDmArqs_2026>(ano);
        }
    }
};
