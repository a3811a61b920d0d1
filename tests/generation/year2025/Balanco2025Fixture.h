#pragma once
// Shared pieces of the 2025 balance file tests: the balance fixture's database with the client record of
// the exercise 2025, and the 2025 generator with its clock at 10 February 2026.
#include "generation/year2025/DmArqs_2025.h"
#include "generation/year2025/Casos2025e2024.h"

class Balanco2025TestBase : public BalancoCasosTestBase {
protected:
    void SetUp() override {
        BalancoCasosTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2025'");
    }
    std::unique_ptr<TDmArqs_2025> NovoBalanco2025() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2026, 2, 10); };
        return std::make_unique<TDmArqs_2025>(ctx);
    }
};
