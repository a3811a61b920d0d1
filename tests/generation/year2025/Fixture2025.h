#pragma once
// Shared pieces of the 2025 file tests: the monthly fixture's database with the client record of the
// exercise 2025, and the 2025 generator with its clock at 15 March 2025.
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Casos2025e2024.h"

class Teste2025Base : public MensalCasosTestBase {
protected:
    void SetUp() override {
        MensalCasosTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2025'");
    }
    std::unique_ptr<TDmArqs_2025> Novo2025() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2025, 3, 15); };
        return std::make_unique<TDmArqs_2025>(ctx);
    }
};
