// The 2022 balance against the 2023 rules on one exercise of two entities, for the city hall alone and
// for the consolidated list, with the user's file list and without one: the eighteen files are the
// same byte for byte but for the differences listed below, each with its rule, record and field. Any
// other difference fails.
#include "generation/year2022/Balanco2022Fixture.h"

#include "foundation/core/RecordingDialogService.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QStringList kArquivos = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                               "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};

// An amount field ("-000000012,50") as cents, and back at width `n`.
qint64 Centavos(const QString &campo) {
    return campo.trimmed().remove(u',').toLongLong();
}
QString Valor(qint64 centavos, int n) {
    const QString t = QStringLiteral("%1,%2")
                          .arg(qAbs(centavos) / 100)
                          .arg(qAbs(centavos) % 100, 2, 10, QChar(u'0'))
                          .rightJustified(n - (centavos < 0), u'0');
    return centavos < 0 ? u'-' + t : t;
}

class Balanco2022ComparacaoTest : public Balanco2022TestBase {
protected:
    void SetUp() override {
        Balanco2022TestBase::SetUp();
        Exec("UPDATE TABEMPRESA SET ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', CEP = '75000-000', CGC = "
             "'01234567000189'");
        Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
             "WHERE EMPRESA = 1");
        // The council's budget unit, which its patrimonial unit names.
        Exec("INSERT INTO TABUNIDADE (PK_TABUNIDADE, DB, PODER, ORGAO, UNIDADE, CODLO, NOME, CODAUDESP) "
             "VALUES "
             "(9, 1, '02', '002', '01', '02001', 'CAMARA', 1)");
        // Revenue: the IPTU of both; the city hall's source code stored as "0", the council's as 869.
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMREC, CODRE_ORIGEM) VALUES (1, '11125001', 'IPTU', "
             "'11125001')");
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', %2, 'N', "
                                "%3, '1', '%4', '100')")
                     .arg(10 + e)
                     .arg(e)
                     .arg(1000 * e)
                     .arg(e == 1 ? QStringLiteral("0") : QStringLiteral("869")));
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, "
                                "'2022-03-10', %3)")
                     .arg(e)
                     .arg(10 + e)
                     .arg(300 * e));
        }
        DuasAcoes();
        // A bank account of each entity: the city hall's on the cash ledger, the council's an ordinary
        // one whose register agrees with its stored court columns.
        for (int e : {1, 2}) {
            Exec(QStringLiteral(
                     "INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, BANCO, AGENCIA_XML, "
                     "CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', %1, '001', '1234', '9876%1', 'X')")
                     .arg(e));
            Exec(QStringLiteral(
                     "INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                     "BALCO_TCE, ORGAO_TCE, UNIDADE_TCE, BANCO_TCE, AGENCIA_TCE, CONTA_TCE, "
                     "DVCONTA_TCE, TIPOCONTA_TCE, SALDOINICIAL, FONGRUPO, FONCODIGO, VINGRUPO) VALUES "
                     "(1, %1, %1, '%1', 1, '%2', '%1', '01', '001', '1234', '9876%1', 'X', '01', "
                     "100.00, '1', '869', '100')")
                     .arg(e)
                     .arg(e == 1 ? QStringLiteral("111110100") : QStringLiteral("111120100")));
            Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, "
                                "DEBIT) VALUES (1, %1, %1, '%1', 1, '2022-03-05', 200.00, 5%1.00)")
                     .arg(e));
        }
        // Assets of both entities, one of the city hall on a patrimonial unit without budget unit.
        Bem(902, 1, "123220101", "2022-04-20", "8000.00", "PREDIO DA SAUDE");
        Bem(301, 1, "123110505", "2021-05-10", "1000.00", "VEICULO");
        Mov(301, "123110505", "C", "-1000.00", "2022-06-01");
        Mov(301, "123210198", "C", "1000.00", "2022-06-01");
        Bem(903, 2, "123110501", "2022-02-01", "700.00", "MESA");
        Mov(903, "123810101", "R", "-70.00", "2022-10-31");
        Exec("INSERT INTO PT_CADPATD (DB, CODIGO_DES, NAUNI_DES, EMPRESA_DES) VALUES (1, 3, 'DEPOSITO', 1)");
        Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 3, 3, 1)");
        Bem(905, 1, "123110101", "2022-03-15", "400.00", "ARMARIO");
        Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 3 WHERE CODIGO_PAT = 905");
        // and one of the city hall kept in a sub-unit of the council
        Exec("INSERT INTO PT_CADPATS (DB, CODIGO_SET, CODIGO_DES_SET, EMPRESA_SET) VALUES (1, 4, 1, 2)");
        Bem(906, 1, "123110101", "2022-03-20", "250.00", "CADEIRA");
        Exec("UPDATE PT_CADPAT SET CODIGO_SET_PAT = 4 WHERE CODIGO_PAT = 906");
        Exec("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR, CODBEM) "
             "VALUES (1, 40, 40, '2022', 1, '01001', 'AMPLIACAO DO POSTO', 64000.00, 902)");
        GuardaAPC("APC2022.XML",
                  DocumentoAPC(2022, {{"1", "01", "100", "120", "IPTU"}, {"2", "03", "5", "7", "ACOES"}}));
        // Carried-over commitments of both; the city hall's has 100 settled and not paid.
        Credor();
        RestoAPagar2022(20, 1, "500.00", "200.00");
        RestoAPagar2022(21, 2, "100.00", "50.00");
        // the city hall's unit is coded by its digits, for the work and the sheets too
        Exec("UPDATE CADOBRA SET CODLO = '0100101' WHERE CODLO = '01001'");
        Exec("UPDATE DESDIS SET CODLO = '0100101' WHERE CODLO = '01001'");
        Exec("INSERT INTO VIEWLIQ (DB, PK_VIEWLIQ, PKEMP, DATAE, VADEM) VALUES (1, 99, 20, '2022-07-01', "
             "100.00)");
        // The debt register: 100 of amortisation stored, 150 in the movements.
        Exec(
            "INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
            "VLSALDOANT, VLCONTRATO, VLAMORTIZACAO, VLCANCELAMENTO, VLENCAMPACAO, VLATUALIZACAO, "
            "VLSALDOATUAL) VALUES (1, 1, 1, 'EMPRESTIMO BB', 1, '01', 123, '2020-05-10', 1000.00, 0, 100.00, "
            "0, 0, 0, 900.00)");
        Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, "
             "TPDETALHE, "
             "VLRDETALHE) VALUES (1, 1, 1, 1, '06', '01', 150.00)");
        // and 30,00 of a type outside PPD's four
        Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, "
             "TPDETALHE, "
             "VLRDETALHE) VALUES (1, 2, 1, 1, '07', '05', 30.00)");
        // The journal of both, the city hall's receivables with an opening of kind 2.
        DiarioDasDuasEntidades(2022);
        Lanc(1, "113110101", 2, "2022-01-01", "40.00", "0");
    }

    struct TSaida {
        QTemporaryDir pasta;
        QStringList log;
    };
    void Gera(TDmArqs_2026 &g, const QString &entidades, bool comLista, TSaida &s) {
        ASSERT_TRUE(s.pasta.isValid());
        TRecordingDialogService::TScope caixas;
        ASSERT_TRUE(Roda(g, comLista ? kArquivos : QStringList{}, entidades, false, s.pasta.path() + u'/'));
        s.log = Log(g, true);
    }

    // The lines of a 2023 file as the 2022 rules write them: each change is one listed difference.
    static QStringList ComoEm2022(const QString &arquivo, QStringList l, bool comLista) {
        QStringList out;
        QString movido;
        for (QString x : l) {
            const QString tipo = x.left(2), orgao = x.mid(2, 2);
            if (arquivo == u"DES" && tipo == u"12") {
                // DES record 12 source: the group followed by the code in two digits (2023: as the rows
                // spell it, "015" for the code "5")
                EXPECT_EQ(x.mid(25, 3), "015");
                x.replace(25, 3, QStringLiteral("105"));
            } else if (arquivo == u"AFD" && (tipo == u"10" || tipo == u"11") && orgao == u"01") {
                // AFD court account through the bank fragments, records 10 and 11, fields banco to
                // tipoconta: the cash ledger's fixed codes
                EXPECT_EQ(x.mid(4, 24), Reg({"001", "001234", "000000098761", "X", "01"}));
                x.replace(4, 24, Reg({"999", "009999", "999999999999", "9", "03"}));
            } else if (arquivo == u"APB" && tipo == u"10" && x.mid(216, 10).trimmed() == u"905") {
                // APB: an asset of a patrimonial unit without budget unit is not written
                continue;
            } else if (arquivo == u"APB" && tipo == u"10" && x.mid(216, 10).trimmed() == u"906") {
                // APB CodOrgao: the entity of the asset's sub-unit (the council), which puts the asset
                // after the city hall's and the council's own ones, last
                EXPECT_EQ(orgao, "01");
                movido = x.replace(2, 2, QStringLiteral("02"));
                continue;
            } else if (arquivo == u"PFR" && !comLista && tipo == u"10" && orgao == u"01") {
                // PFR without list (GeraBalancoPFRSemLista), VLSALDOATUALPROCESSADO and
                // VLSALDOATUALNAOPROCESSADO: the commitment's processed and unprocessed parts
                EXPECT_EQ(x.mid(285, 26), V("0,00") + V("300,00"));
                x.replace(285, 26, V("100,00") + V("200,00"));
            } else if (arquivo == u"PPD" && tipo == u"10") {
                // PPD vlamortizacao and vlsaldoatual: the register's movements
                EXPECT_EQ(x.mid(262, 16), V16("100,00"));
                x.replace(262, 16, V16("150,00"));
                x.replace(326, 16, V16("850,00"));
            } else if (arquivo == u"BLP" && x.left(6) == u"100206") {
                // BLP ("02", "06") SaldoAtual: the debt's balance from its movements of every type
                // (1.000,00 - 150,00 + 30,00)
                x.replace(22, 16, V16("880,00"));
            } else if (arquivo == u"REP" && tipo == u"10") {
                // REP net position after (fields 8 and 9): the debt 20,00 lower (880,00, not 900,00)
                const qint64 antes = Centavos(x.mid(46, 16)) * (x.mid(44, 2) == u"02" ? -1 : 1);
                const qint64 depois = antes + 2000;
                x.replace(44, 18,
                          (depois < 0 ? QStringLiteral("02") : QStringLiteral("01")) +
                              Valor(qAbs(depois), 16));
            }
            out << x;
        }
        if (!movido.isEmpty())
            out.insert(out.size() - 1, movido);
        if (arquivo == u"PFR" && !comLista)
            // PFR without list: the records as the plain union of both parts sorts them, by organ,
            // allocation code, number and date (2023: by date and number alone)
            std::stable_sort(out.begin(), out.end() - 1, [](const QString &a, const QString &b) {
                auto chave = [](const QString &x) {
                    return x.mid(2, 2) + x.mid(25, 23) + x.mid(48, 6) + x.mid(58, 4) + x.mid(56, 2) + x.mid(54, 2);
                };
                return chave(a) < chave(b);
            });
        // the sequence numbers follow the lines written
        const int largura = arquivo == u"APB" ? 10 : 6;
        if (arquivo == u"APB" || (arquivo == u"PFR" && !comLista))
            for (int i = 0; i < out.size(); ++i)
                out[i].replace(out[i].size() - largura, largura,
                               QStringLiteral("%1").arg(i + 1, largura, 10, QChar(u'0')));
        return out;
    }
};

TEST_F(Balanco2022ComparacaoTest, TheTwoRulesDifferOnlyInTheListedFields) {
    for (const bool comLista : {true, false}) {
        for (const char *entidades : {"1", "1, 2"}) {
            SCOPED_TRACE(std::string(entidades) + (comLista ? ", file list" : ", no list"));
            TSaida s2022, s2023;
            auto g2022 = Novo2022();
            Gera(*g2022, QLatin1String(entidades), comLista, s2022);
            auto g2023 = Novo2023Em2022();
            Gera(*g2023, QLatin1String(entidades), comLista, s2023);
            const QStringList nomes = QDir(s2022.pasta.path()).entryList(QDir::Files, QDir::Name);
            ASSERT_EQ(nomes.size(), 18) << nomes.join(' ').toStdString();
            ASSERT_EQ(QDir(s2023.pasta.path()).entryList(QDir::Files, QDir::Name), nomes);
            for (const QString &nome : nomes) {
                SCOPED_TRACE(nome.toStdString());
                const QByteArray a = LeArquivo(s2022.pasta.filePath(nome));
                const QByteArray b = LeArquivo(s2023.pasta.filePath(nome));
                if (nome != u"DDA2022.txt") {
                    EXPECT_GE(a.count("\r\n"), nome == u"IDE.txt" ? 1 : 2);
                }
                const QString codigo = nome.left(nome.indexOf(QRegularExpression(QStringLiteral("[0-9.]"))));
                const QStringList l2022 = FromAnsi(a).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                const QStringList l2023 = FromAnsi(b).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                EXPECT_EQ(l2022, ComoEm2022(codigo, l2023, comLista));
            }
            EXPECT_EQ(s2022.log, s2023.log);
        }
    }
}

} // namespace
