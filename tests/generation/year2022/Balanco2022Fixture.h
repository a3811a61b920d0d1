#pragma once
// Shared pieces of the 2022 balance file tests: the 2023 balance fixture's database (the city hall and
// the council, their patrimonial units) with the client record and the closing entry of the exercise
// 2022, the 2022 generator and the 2023 generator on the same database (both with the clock at
// 10 February 2023), and a balance run with or without a file list.
#include "generation/year2022/DmArqs_2022.h"
#include "generation/year2023/Balanco2023Fixture.h"

#include <optional>

class Balanco2022TestBase : public Balanco2023TestBase {
protected:
    void SetUp() override {
        Balanco2023TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2022'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2022-12-31'");
    }
    TContextoGeracao Contexto2022() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2023, 2, 10); };
        return ctx;
    }
    std::unique_ptr<TDmArqs_2022> Novo2022() { return std::make_unique<TDmArqs_2022>(Contexto2022()); }
    // The 2023 rules on the 2022 database: the same rows, the files named for 2022.
    std::unique_ptr<TDmArqs_2023> Novo2023Em2022() { return std::make_unique<TDmArqs_2023>(Contexto2022()); }

    // A balance run of `g` into `pasta` (the fixture's folder when empty): with the files of `arquivos`
    // as the user's list, or without a list when `arquivos` is empty.
    bool Roda(TDmArqs_2026 &g, const QStringList &arquivos, const QString &entidades = QStringLiteral("1"),
              bool ignorarMovContabil = false, const QString &pasta = QString()) {
        std::optional<QStringList> lista;
        if (!arquivos.isEmpty()) {
            lista.emplace();
            for (const QString &a : arquivos)
                lista->append(a + QStringLiteral(" - ARQUIVO"));
        }
        return g.Gera_arquivos(QStringLiteral("BALANÇO"), entidades, pasta.isEmpty() ? Pasta() : pasta,
                               QString(), false, ignorarMovContabil, lista);
    }

    // The extra-budget sheet 7 and its expense allocation 7, for the AFR entries of the years that count
    // only those of an extra-budget sheet.
    void FichaExtraDeDespesa() {
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA) VALUES (1, 7, 1, 7)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 7, 7, 1, 'S', 7)");
    }

    // AFR of `ano` from the generator `novo`: two accounts of the city hall under one title give a record
    // "10" for each account with its own values, each followed by the sources of both accounts, one
    // record "11" per account with that account's values (the opening of kind 1 counts in the sources'
    // previous balance). With `fichaExtra` the entries are of an expense allocation of an extra-budget
    // sheet, for the years that count only those.
    template <class TNovo> void ConfereAfrPorConta(TNovo novo, int ano, bool fichaExtra = false) {
        Conta("113110101", "CREDITOS", "F");
        Conta("113120101", "CREDITOS", "F");
        if (fichaExtra)
            FichaExtraDeDespesa();
        Lanc(1, "113110101", 4, QStringLiteral("%1-03-01").arg(ano).toLatin1().constData(), "70.00", "0");
        Lanc(1, "113120101", 1, QStringLiteral("%1-01-01").arg(ano).toLatin1().constData(), "40.00", "0");
        if (fichaExtra)
            Exec("UPDATE CONDIA_TCE SET FICHA_DES = 7");
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"AFR"}));
        const QString arquivo = QStringLiteral("AFR%1.txt").arg(ano);
        // organ 01, unit 01, the exercise, the title, the city hall's kind "9" and its number
        const QString conta = Reg({"01", "01", QString::number(ano), S("CREDITOS", 200), "901"});
        const QString z = V("0,00");
        // previous balance, inscriptions, receipts, cancellations, take-overs, current balance
        const QString primeira = Reg({z, V("70,00"), z, z, z, V("70,00")});
        const QString segunda = Reg({V("40,00"), z, z, z, z, V("40,00")});
        auto fontes = [&](int seq) {
            return QStringList{Reg({"11", conta, "100000", primeira, N(seq, 6)}),
                               Reg({"11", conta, "100000", segunda, N(seq + 1, 6)})};
        };
        EXPECT_EQ(Saida(arquivo), Arquivo(QStringList{Reg({"10", conta, primeira, Brancos(6), N(1, 6)})} +
                                          fontes(2) + QStringList{Reg({"10", conta, segunda, Brancos(6), N(4, 6)})} +
                                          fontes(5) + QStringList{Trailer(295, 7)}));
        ConfereLarguras(arquivo, 303);
    }

    // APB of `ano` from the generator `novo`: the distinct asset rows come in the order of their columns,
    // organ, unit, acquisition year, kind of asset, movable type, fuel, description, asset code: a
    // building of an earlier year before the furniture of a later one, and within one year and kind the
    // descriptions in alphabetical order whatever the assets' codes. `tipoPredio` is the kind the year
    // gives the building's account 123210101.
    template <class TNovo> void ConfereApbNaOrdemDasColunas(TNovo novo, int ano, const char *tipoPredio = "02") {
        const QByteArray anterior = QByteArray::number(ano - 2), ultimo = QByteArray::number(ano - 1);
        Bem(922, 1, "123110101", ultimo + "-03-01", "100.00", "MESA");
        Bem(921, 1, "123210101", anterior + "-05-01", "900.00", "PREDIO");
        Bem(924, 1, "123110101", ultimo + "-06-01", "50.00", "ARMARIO");
        Bem(923, 1, "123110101", anterior + "-01-01", "70.00", "CADEIRA");
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"APB"}));
        const QStringList l = Linhas(QStringLiteral("APB%1.txt").arg(ano));
        ASSERT_EQ(l.size(), 5);
        QStringList bens;
        for (int i = 0; i < 4; ++i)
            bens << l[i].mid(6, 6) + l[i].mid(216, 10).trimmed();
        const QString a = QString::fromLatin1(anterior), u = QString::fromLatin1(ultimo);
        EXPECT_EQ(bens, QStringList({a + "01923", a + QLatin1String(tipoPredio) + "921", u + "01924", u + "01922"}));
    }

    // DES of `ano` from the generator `novo` on the two actions of DuasAcoes: an allocation's unit, its
    // action and its budget changes are found by their codes (CODLO, PROJATIV, FICHA), whatever the keys
    // say. Sheet 2 keeps its codes but loses its unit's and its action's keys; the change of 30,00 on
    // sheet 2 has no key, the one of 5,00 is keyed to sheet 2 but names sheet 1.
    template <class TNovo> void ConfereDesPelosCodigos(TNovo novo, int ano) {
        DuasAcoes();
        Exec("UPDATE DESDIS SET FK_TABACAO = NULL, FK_TABUNIDADE = NULL WHERE PK_DESDIS = 2");
        for (const char *alteracao : {"1, 2, NULL, '%1-04-01', 30.00", "2, 1, 2, '%1-04-01', 5.00"})
            Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, 1)")
                     .arg(QString::fromLatin1(alteracao).arg(ano)));
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        // action (nature and number), budget, supplementation and authorised budget of each record "10"
        QStringList acoes;
        for (const QString &x : Linhas(QStringLiteral("DES%1.txt").arg(ano)))
            if (x.startsWith(QLatin1String("10")))
                acoes << x.mid(15, 4) + x.mid(219, 26) + x.mid(349, 13);
        EXPECT_EQ(acoes, QStringList({"1001" + V("100,00") + V("5,00") + V("105,00"),
                                      "2001" + V("200,00") + V("30,00") + V("230,00")}));
    }

    // DES of `ano` from the generator `novo` on the two actions of DuasAcoes, the project 1001 and the
    // activity 2001, which share their program, unit, function, subfunction and number: each element
    // record is followed by the sources of its own action alone (the nature tells them apart), each
    // source by its own details, so no source is written twice nor under the other action.
    template <class TNovo> void ConfereDesAcoesDeMesmoNumero(TNovo novo, int ano) {
        DuasAcoes();
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QString arquivo = QStringLiteral("DES%1.txt").arg(ano);
        QStringList registros;
        for (const QString &l : Linhas(arquivo))
            if (!l.startsWith(QLatin1String("99")))
                registros << l.left(2) + u'|' + l.mid(15, 4);
        EXPECT_EQ(registros, (QStringList{"10|1001", "11|1001", "12|1001", "13|1001", "10|2001", "11|2001",
                                          "12|2001", "13|2001"}));
        ConfereLarguras(arquivo, 407);
    }

    // DES of `ano` from the generator `novo` on the two actions of DuasAcoes and a second sheet of the
    // project 1001 (budget 50) of the same element and source on another budget unit of the entity and
    // under another breakdown (3.3.90.30.01): the action is one record "10", its element one record "11"
    // and its source one record "12", each with the budget of both sheets (150,00), and the details
    // come once.
    template <class TNovo> void ConfereDesUmaAcaoDeDuasUnidadesEDesdobramentos(TNovo novo, int ano) {
        DuasAcoes();
        Exec("INSERT INTO TABUNIDADE (DB, PK_TABUNIDADE, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) VALUES "
             "(1, 21, '01', '001', '02', '01002', 'OUTRA UNIDADE', 2)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, FK_TABACAO, "
             "PROJATIV, PROGRAMA, FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, "
             "FONCODIGO, FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, 21, 21, 1, 'N', '01', '001', '02', 1, "
             "'1001', '0001', '04', '122', '3', '3', '90', '30', '3.3.90.30.01', '1', '5', 21, '01002', 'OR', "
             "50)");
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QString arquivo = QStringLiteral("DES%1.txt").arg(ano);
        // type and action of every record, with the budget of the records "10", "11" and "12"
        QStringList registros;
        for (const QString &l : Linhas(arquivo)) {
            const QString tipo = l.left(2);
            const QString inicio = tipo + u'|' + l.mid(15, 4);
            if (tipo == u"10")
                registros << inicio + u'|' + l.mid(219, 13);
            else if (tipo == u"11")
                registros << inicio + u'|' + l.mid(19, 6) + u'|' + l.mid(25, 13);
            else if (tipo == u"12")
                registros << inicio + u'|' + l.mid(19, 6) + u'|' + l.mid(25, 3) + u'|' + l.mid(28, 13);
            else if (tipo == u"13")
                registros << inicio;
        }
        EXPECT_EQ(registros, (QStringList{"10|1001|" + V("150,00"), "11|1001|339030|" + V("150,00"),
                                          "12|1001|339030|105|" + V("150,00"), "13|1001",
                                          "10|2001|" + V("200,00"), "11|2001|339030|" + V("200,00"),
                                          "12|2001|339030|105|" + V("200,00"), "13|2001"}));
        ConfereLarguras(arquivo, 407);
    }

    // The AFD case of a court account moved by several entities: the fund 41 sharing the city hall's
    // court code 1 and the council 42 of court code 42; then, per row, a bank account `pk` of `empresa`
    // on unit `unidade` (bank 001, agency 0012, account 12341, digit 1) with one detail on the court
    // ledger account `balco`, source 1/`fonte`/100, opening `saldo`, and one movement on `data`.
    struct TContaMovida {
        int pk, empresa;
        const char *unidade, *saldo, *credito, *debito;
    };
    void ContasMovidasPorEntidades(const QList<TContaMovida> &contas, const char *balco, const char *fonte,
                                   const char *data) {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO MUNICIPAL', 1, 5)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 42, 'CAMARA MUNICIPAL', 42, 2)");
        for (const TContaMovida &c : contas) {
            Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, "
                                "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', %2, %3, '001', '0012', '12341', '1')")
                     .arg(c.pk)
                     .arg(c.empresa)
                     .arg(c.unidade ? QStringLiteral("'%1'").arg(QLatin1String(c.unidade)) : QStringLiteral("NULL")));
            Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                                "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %1, '%1', "
                                "1, '%2', '1', '%3', '100', %4)")
                     .arg(c.pk)
                     .arg(QLatin1String(balco), QLatin1String(fonte), QLatin1String(c.saldo)));
            Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, CONTA, CONTAD, FK_DESCON_DETALHE, DTLAN, CREDI, "
                                "DEBIT) VALUES (1, %1, '%1', 1, %1, '%2', %3, %4)")
                     .arg(c.pk)
                     .arg(QLatin1String(data), QLatin1String(c.credito), QLatin1String(c.debito)));
        }
    }

    // Carried-over commitment 77 of 2021 of `empresa` on its own unprocessed sheet `pk` (capital expense
    // 3.2.90.21, program 0002 of function 04.122, action 2001, unit 01001, creditor 1), `pago` settled
    // and paid in June 2022.
    void RestoAPagar2022(int pk, int empresa, const char *valor, const char *pago) {
        RestoAPagar(pk, empresa, valor, pago);
        // the unit 01.001.01 coded by its digits, as the commitment's former unit names it
        Exec("UPDATE TABUNIDADE SET CODLO = '0100101' WHERE PK_TABUNIDADE = 1");
        Exec(QStringLiteral("UPDATE DESPES SET DATAE = '2021-05-01', ANO_RESTO = '2021', CODLO_ANT = '0100101' "
                            "WHERE PK_DESPES = %1")
                 .arg(pk));
        Exec(QStringLiteral("UPDATE VIEWLIQ SET DATAE = '2022-06-01' WHERE PK_VIEWLIQ = %1").arg(pk));
        Exec(QStringLiteral("UPDATE DESSUB SET DTPAG = '2022-06-10' WHERE PK_DESSUB = %1").arg(pk));
    }
};
