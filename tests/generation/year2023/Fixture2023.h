#pragma once
// Shared pieces of the 2023 tests: the monthly fixture's database with the client record of the
// exercise 2023, and the 2023 and 2024 generators on it (both built directly), clock at 15 March 2023.
#include "generation/writers/MensalFixture.h"
#include "generation/year2023/DmArqs_2023.h"

class Teste2023Base : public MensalTestBase {
protected:
    void SetUp() override {
        MensalTestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2023'");
    }
    TContextoGeracao Contexto() {
        TContextoGeracao ctx;
        ctx.Conexao = conn.get();
        ctx.Progresso = &progresso;
        ctx.Hoje = [] { return QDate(2023, 3, 15); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2023> Novo2023() { return std::make_unique<TDmArqs_2023>(Contexto()); }
    std::unique_ptr<TDmArqs_2024> Novo2024() { return std::make_unique<TDmArqs_2024>(Contexto()); }
    // A planning run of the given files (the whole list when empty).
    bool Loa(TDmArqsBase &g, const QStringList &arquivos = {}) {
        QStringList lista;
        for (const QString &a : arquivos)
            lista << a + QStringLiteral(" - ARQUIVO");
        return g.Gera_arquivos("LOA", "1", Pasta(), "", false, false,
                               arquivos.isEmpty() ? g.ArquivosDisponiveis(QStringLiteral("LOA")) : lista);
    }
    // An action of program 0007 in unit 01001 (court codes 1 and 1): function 04, subfunction 122,
    // activity 2015, municipal sphere, target 3 in the first year, values in the first and last years.
    void Acao() {
        Exec("INSERT INTO TABPROGRAMA (DB, PK_TABPROGRAMA, PROGRAMA, TIPO, NOME, OBJETIVO, PUBLICO) "
             "VALUES (1, 1, '0007', 'P', 'GESTAO', 'MODERNIZAR', 'CIDADAOS')");
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME, INDICADOR, CODCADUNIMEDIDA) "
             "VALUES (1, 1, '2015', 'MANUTENCAO', 'SERVICOS', '1')");
        Exec("INSERT INTO PPA_ACOES (DB, EMPRESA, PODER, ORGAO, UNIDADE, TIPO_LANC, PROGRAMA, FUNCAO, "
             "SUBFUNCAO, PROJATIV, ESFERA, META1_FINAL, META2_FINAL, META3_FINAL, META4_FINAL, ANO1_FINAL, "
             "ANO2_FINAL, ANO3_FINAL, ANO4_FINAL) VALUES (1, 1, '01', '001', '01', 'NV', '0007', '04', "
             "'122', '2015', '10', 3, 0, 0, 0, 1500.50, 0, 0, 99.99)");
    }
    // A law of the plan register, published in the official gazette ("DO") under type 1.
    void Lei(const char *lei, const char *tipoLanc, const char *modulo, const QDate &dtLei,
             const QDate &dtPubl, const QVariant &dtIniAlt = QVariant(QMetaType(QMetaType::QDate))) {
        Insere("PPA_CADASTRO", {{"DB", 1},
                                {"LEI", QLatin1String(lei)},
                                {"DTLEI", dtLei},
                                {"TIPOPUB", "1"},
                                {"VEICPUBL", "DO"},
                                {"DTPUBL", dtPubl},
                                {"TIPO_LANC", QLatin1String(tipoLanc)},
                                {"MODULO", QLatin1String(modulo)},
                                {"DTINIALT", dtIniAlt}});
    }
    // The revenue code 11125001 (origin 1112500100, court heading 111250010).
    void Receitas() {
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', 'A', "
             "'1112500100')");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, TIPO) VALUES (1, '1112500100', 'IMPOSTO PREDIAL', 'A')");
    }
    // A revenue row of 1000.00 on 11125001 and a dotation of 500.00 on 0007 / 04.122 / 2015 / 3.3.90.30
    // in unit 01001, both under the source group and code given (sheet `ficha`).
    void Orcamento(const QString &grupo, const QString &codigo, int ficha = 1) {
        Insere("RECORC",
               {{"DB", 1},
                {"FICHA", ficha},
                {"CODRE", "11125001"},
                {"EMPRESA", 1},
                {"PODERREC", "01"},
                {"ORGAOREC", "001"},
                {"UNIDADEREC", "01"},
                {"FONGRUPO", grupo},
                {"FONCODIGO", codigo}},
               {}, {{"TOTOR", "1000.00"}});
        Insere("DESORC",
               {{"DB", 1},
                {"PK_DESORC", ficha},
                {"FICHA", ficha},
                {"EMPRESA", 1},
                {"PODER", "01"},
                {"ORGAO", "001"},
                {"UNIDADE", "01"},
                {"PROGRAMA", "0007"},
                {"FUNCAO", "04"},
                {"SUBFUNCAO", "122"},
                {"PROJATIV", "2015"},
                {"CATEGORIA", "3"},
                {"GRUPO", "3"},
                {"MODALIDADE", "90"},
                {"ELEMENTO", "30"},
                {"FONGRUPO", grupo},
                {"FONCODIGO", codigo}},
               {}, {{"DOTAC", "500.00"}});
    }
    // The lines of a file that begin with the record type.
    QStringList Registros(const QString &arquivo, const QString &tipo) const {
        QStringList out;
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(tipo))
                out << l;
        return out;
    }
};
