#pragma once
// Shared pieces of the 2024 file tests: the monthly fixture's database with the client record of the
// exercise 2024, and the 2024 generator with its clock at 15 March 2024.
#include "generation/year2024/DmArqs_2024.h"
#include "generation/year2025/Casos2025e2024.h"

class Teste2024Base : public MensalCasosTestBase {
protected:
    void SetUp() override {
        MensalCasosTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2024'");
    }
    std::unique_ptr<TDmArqs_2024> Novo2024() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2024, 3, 15); };
        return std::make_unique<TDmArqs_2024>(ctx);
    }
};
