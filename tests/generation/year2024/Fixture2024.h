#pragma once
// Shared pieces of the 2024 file tests: the monthly fixture's database with the client record of the
// exercise 2024, and the 2024 generator with its clock at 15 March 2024.
#include "generation/year2024/DmArqs_2024.h"
#include "generation/writers/MensalFixture.h"

class Teste2024Base : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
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
