#pragma once
// Cases that the tests of 2025 and of 2024 share, each run on a generator the test gives and on a
// database of the test's exercise: the rules the two exercises read alike, pinned in each exercise's own
// tests.
#include "generation/writers/BalancoFixture.h"
#include "generation/writers/MensalFixture.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <utility>

class MensalCasosTestBase : public MensalTestBase {
protected:
    // A transfer of 80,00 on 5 March of `ano` from register account 10 to `destino`, with its two journal
    // entries of type "15" (bank accounts 111120200 debited, 111120100 credited).
    void TransferenciaDeLancamento(const char *destino, int ano) {
        Insere("TRANSFERENCIA",
               {{"DB", 1},
                {"PK_TRANSFERENCIA", 1},
                {"NTRANSF", 1},
                {"DTLAN", QDate(ano, 3, 5)},
                {"CONTAORIGEM", "10"},
                {"CONTADORIGEM", 1},
                {"CONTADESTINO", destino},
                {"CONTADDESTINO", 1}},
               {}, {{"VALOR", "80"}});
        for (const char *balco : {"111120100", "111120200"})
            Insere("CONPLA_TCE", {{"DB", 1},
                                  {"BALCO", balco},
                                  {"TITCO", "BANCOS"},
                                  {"TIPO", "A"},
                                  {"D_C", "D"},
                                  {"IDENTIFICADOR_SUP_FINAN", "F"}});
        int pk = 900;
        for (const auto &[balco, debito, credito] :
             {std::tuple{"111120200", "80", "0"}, std::tuple{"111120100", "0", "80"}})
            Insere("CONDIA_TCE",
                   {{"DB", 1},
                    {"PK_CONDIA_TCE", ++pk},
                    {"UG", 1},
                    {"SEQ_SAGRES", 555},
                    {"IE", 0},
                    {"DATAE", QDate(ano, 3, 5)},
                    {"BALCO", balco},
                    {"EVTCE", "15"},
                    {"UO", "1"},
                    {"CHAVE", "1"}},
                   {}, {{"DEBIT", debito}, {"CREDI", credito}});
    }

    // ORGAO and UOC of March of `ano` from the generator `novo`, where an empty (or blank) area code,
    // telephone number, street or house number counts as a missing one: the manager with an empty area
    // code has no telephone (ten zeros) and, with an empty street, no street and number though its house
    // number is set; the accountant with an empty house number has the number 0; the internal control's
    // blank telephone number leaves it without telephone too.
    template <class TNovo> void ConfereVaziosComoNulos(TNovo novo, int ano) {
        Exec("UPDATE DESDIS SET CODLO = '01001'"); // the budget unit UOC lists
        const QString inicio = QStringLiteral("%1-01-01").arg(ano), fim = QStringLiteral("%1-12-31").arg(ano);
        Responsavel(1, QStringLiteral("1 - Gestor/Ordenador Despesa"), inicio, fim,
                    {{"DDDFONE", ""}, {"FONE", "32221234"}, {"ENDERECO", ""}, {"NUMERO", "12"}});
        Responsavel(2, QStringLiteral("4 - Contador"), inicio, fim,
                    {{"DDDFONE", "62"}, {"FONE", "32225678"}, {"ENDERECO", "RUA A"}, {"NUMERO", ""}});
        Responsavel(3, QStringLiteral("5 - Controle Interno"), inicio, fim,
                    {{"DDDFONE", "62"}, {"FONE", "  "}, {"ENDERECO", "RUA B"}, {"NUMERO", "7"}});
        auto g = novo();
        ASSERT_TRUE(GeraMensal(*g, {"ORGAO", "UOC"}));
        // "kind:street and number|telephone" of each person's record (UOC's "10" is the unit)
        auto pessoas = [&](const QString &arquivo) {
            const QHash<QString, int> logradouro{{"10", 197}, {"11", 134}, {"12", 192}, {"13", 83}};
            QStringList r;
            for (const QString &l : Linhas(arquivo))
                if (logradouro.contains(l.left(2)) && !(arquivo.startsWith(u"UOC") && l.startsWith(u"10")))
                    r << l.left(2) + u':' + l.mid(logradouro.value(l.left(2)), 50).trimmed() + u'|' +
                             l.mid(logradouro.value(l.left(2)) + 100, 10);
            return r;
        };
        EXPECT_EQ(pessoas(QStringLiteral("ORGAO.TXT")), QStringList({"10:|0000000000"}));
        EXPECT_EQ(pessoas(QStringLiteral("UOC03%1.txt").arg(ano % 100, 2, 10, QChar(u'0'))),
                  QStringList({"11:|0000000000", "12:RUA A,0|6232225678", "13:RUA B,7|0000000000"}));
    }

    // ---- AOC of March of an exercise: lines of the city hall's unit 01 (program 0001, 04.122, project
    // 2001, element 339039, source group 1 and binding group 100), a budget of 1000,00, decrees dated
    // 20 January under their laws

    void AocLinha(int ficha, const QString &dotac, const QString &credito, const QString &fonte = QStringLiteral("00")) {
        Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, CODLO, PROGRAMA, FUNCAO, "
                            "SUBFUNCAO, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, FONCODIGO, "
                            "VINGRUPO, DOTAC, CREDITO) VALUES (1, %1, %1, 1, 'N', '01001', '0001', '04', '122', "
                            "'2001', '3', '3', '90', '39', '1', :FON, '100', %2, :CR)")
                 .arg(ficha)
                 .arg(dotac),
             {{"CR", credito}, {"FON", fonte}});
    }
    void AocOrcamento(int ano) {
        Exec("DELETE FROM DESORC");
        Exec("DELETE FROM AUTORCAM");
        Exec("DELETE FROM CADDECRETO");
        Exec("DELETE FROM DESALD");
        Exec("INSERT INTO DESORC (DB, PK_DESORC, FICHA, EMPRESA, DOTAC) VALUES (1, 1, 10, 1, 1000)");
        m_anoAoc = ano;
    }
    // decree `decreto` numbered `numero` of day `dia` of March, under the law `lei` of 20 January
    void AocDecreto(int decreto, const QString &numero, int dia, const QString &lei) {
        Exec("INSERT INTO CADDECRETO (DB, DECRETO, DECRETONUM, DTLAN, LEI, DTLEI, TIPOMOV) VALUES (1, :D, :N, "
             ":DT, :L, :DL, 'S')",
             {{"D", decreto},
              {"N", numero},
              {"DT", QDate(m_anoAoc, 3, dia)},
              {"L", lei},
              {"DL", QDate(m_anoAoc, 1, 20)}});
    }
    void AocAlteracao(int nlanc, int ficha, int dia, const QString &valor, int ie, int decreto) {
        Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, DTLAN, VALOR, IE, DECRETO) VALUES (1, %1, "
                            "%2, :DT, %3, %4, %5)")
                 .arg(nlanc)
                 .arg(ficha)
                 .arg(valor)
                 .arg(ie)
                 .arg(decreto),
             {{"DT", QDate(m_anoAoc, 3, dia)}});
    }
    // an authorising row of the law `lei` of 20 January, of `percentual` of the budget
    void AocAutorizacao(int pk, const QString &lei, const QString &percentual) {
        Exec(QStringLiteral("INSERT INTO AUTORCAM (DB, PK_AUTORCAM, LEI, DTLEI, AUTPERC) VALUES (1, %1, :L, :DL, %2)")
                 .arg(pk)
                 .arg(percentual),
             {{"L", lei}, {"DL", QDate(m_anoAoc, 1, 20)}});
    }
    QString AocArquivo() const { return QStringLiteral("AOC03%1.txt").arg(m_anoAoc % 100, 2, 10, QChar(u'0')); }
    // the records of the types `tipos` without their sequence, sorted
    QStringList AocRegistros(const QStringList &tipos) const {
        QStringList out;
        for (const QString &r : Linhas(AocArquivo()))
            if (tipos.contains(r.left(2)))
                out << r.left(r.size() - 6);
        std::sort(out.begin(), out.end());
        return out;
    }
    // "date|number in the day|type" of each alteration record "11"
    QStringList AocTipos() const {
        QStringList out;
        for (const QString &r : Linhas(AocArquivo()))
            if (r.startsWith(u"11"))
                out << r.mid(25, 8) + u'|' + r.mid(33, 3) + u'|' + r.mid(36, 2);
        return out;
    }
    int m_anoAoc = 2026;

    // AOC of `ano` from the generator `novo`: law 33 authorises 10% and, by a second row of the same date,
    // 5% of a budget of 1000,00; each share is a record of the law among the supplementary credits ("90",
    // a credit of kind 3 in March) and among the reallocations ("92", a reallocation of kind 9 in March).
    template <class TNovo> void ConfereAocLeiDeDuasParcelas(TNovo novo, int ano) {
        AocOrcamento(ano);
        AocLinha(10, "1000", "OR");
        AocLinha(11, "500", "OR");
        AocAutorizacao(1, "33", "10");
        AocAutorizacao(2, "33", "5");
        AocDecreto(1, "7", 5, "33");
        AocDecreto(2, "8", 9, "33");
        AocAlteracao(1, 10, 5, "200", 3, 1);
        AocAlteracao(2, 10, 9, "50", 9, 2);
        AocAlteracao(3, 11, 9, "-50", 9, 2);
        auto g = novo();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        const QString lei = QStringLiteral("0033%1").arg(ano % 100, 2, 10, QChar(u'0'));
        const QString data = QStringLiteral("2001%1").arg(ano);
        EXPECT_EQ(AocRegistros({"90", "92"}),
                  QStringList({Reg({"90", lei, data, "0000000050,00", Brancos(51)}),
                               Reg({"90", lei, data, "0000000100,00", Brancos(51)}),
                               Reg({"92", lei, data, "0000000050,00", Brancos(51)}),
                               Reg({"92", lei, data, "0000000100,00", Brancos(51)})}));
    }
    // AOC of `ano` from the generator `novo`: three lines of no dotation, of the credit kinds "or", "es"
    // and blank, each supplemented in March under a decree of its own law (the element's line with
    // dotation keeps any of them from bringing in a source). An alteration's type reads the kind in any
    // letter case, a blank kind as none: the "or" and the blank line are ordinary ("01"), the "es" line a
    // first special credit ("05"). The laws and the decrees' credit kind read the kinds as stored: no law
    // of supplementary ("90") or special credit ("91"), and each decree of the credit kind "0".
    template <class TNovo> void ConfereAocCreditosComoGravados(TNovo novo, int ano) {
        AocOrcamento(ano);
        AocLinha(10, "1000", "OR");
        AocLinha(11, "0", "or");
        AocLinha(12, "0", "es");
        AocLinha(13, "0", " ");
        const struct {
            int ficha;
            const char *lei, *numero;
            int dia;
            const char *valor;
        } creditos[] = {{11, "40", "7", 5, "200"}, {12, "41", "8", 6, "300"}, {13, "42", "9", 7, "100"}};
        int n = 0;
        for (const auto &c : creditos) {
            ++n;
            AocAutorizacao(n, QLatin1String(c.lei), "10");
            AocDecreto(n, QLatin1String(c.numero), c.dia, QLatin1String(c.lei));
            AocAlteracao(n, c.ficha, c.dia, QLatin1String(c.valor), 3, n);
        }
        auto g = novo();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        const QString aa = QStringLiteral("%1").arg(ano % 100, 2, 10, QChar(u'0'));
        EXPECT_EQ(AocTipos(),
                  QStringList({"0503" + QString::number(ano) + "|001|01", "0603" + QString::number(ano) + "|001|05",
                               "0703" + QString::number(ano) + "|001|01"}));
        EXPECT_EQ(AocRegistros({"90", "91", "92", "93"}), QStringList());
        EXPECT_EQ(AocRegistros({"94"}),
                  QStringList({Reg({"94", "0007" + aa, "0503" + QString::number(ano), "0000000200,00", "0", Brancos(50)}),
                               Reg({"94", "0008" + aa, "0603" + QString::number(ano), "0000000300,00", "0", Brancos(50)}),
                               Reg({"94", "0009" + aa, "0703" + QString::number(ano), "0000000100,00", "0", Brancos(50)})}));
    }
    // AOC of `ano` from the generator `novo`: a special credit of 200,00 on a line of no dotation of source
    // 1/500 whose credit kind is stored "es". The new-source test leaves out only the kinds "ES" and "EX" as
    // stored, so the line brings its source into the element (which has a line of source 1/00 with
    // dotation): an "11" of type 16 comes first, then the credit's own "11", a first special credit ("05").
    template <class TNovo> void ConfereAocNovaFonteDeCreditoEs(TNovo novo, int ano) {
        AocOrcamento(ano);
        AocLinha(10, "1000", "OR");
        AocLinha(11, "0", "es", "500");
        AocDecreto(1, "7", 5, "40");
        AocAlteracao(1, 11, 5, "200", 3, 1);
        auto g = novo();
        ASSERT_TRUE(GeraMensal(*g, {"AOC"}));
        const QString dia = "0503" + QString::number(ano);
        EXPECT_EQ(AocTipos(), QStringList({dia + "|001|16", dia + "|001|05"}));
    }

};

class BalancoCasosTestBase : public BalancoTestBase {
protected:
    // DES of `ano` from the generator `novo`: the element and source records take the execution of the
    // commitments whose key names their allocation. The allocations 1 (element 30, budget 100) and 2
    // (element 39, budget 200) of the chosen entity share action 2001 and source 1/05; a commitment of
    // 30,00 keyed to allocation 1 carries the sheet number of allocation 2, so it is element 30's commitment
    // on "11" and "12". The detail records "13" read the commitments by their sheet: its detail record
    // follows the source of element 39.
    template <class TNovo> void ConfereDesPelaChaveDaDotacao(TNovo novo, int ano) {
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', 'MANUTENCAO')");
        Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, 2, 2, 1, 'N')");
        for (const auto &[pk, elemento, dotacao] : {std::tuple{1, "30", "100"}, std::tuple{2, "39", "200"}})
            Exec(QStringLiteral("UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = "
                                "'3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '%2', CATEC = '3.3.90.%2.00', "
                                "FONGRUPO = '1', FONCODIGO = '05', PROJATIV = '2001', FK_TABUNIDADE = 1, CODLO = "
                                "'01001', CREDITO = 'OR', FK_TABACAO = 1, DOTAC = %3 WHERE PK_DESDIS = %1")
                     .arg(pk)
                     .arg(QLatin1String(elemento), QLatin1String(dotacao)));
        Exec("INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, FK_DESDIS, VADEM, VINGRUPO, CATEGORIA, GRUPO, "
             "MODALIDADE, ELEMENTO) VALUES (1, 1, 1, 2, 1, 30.00, '100', '3', '3', '90', '39')");
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"DES"})) << Log(*g, true).join("\n").toStdString();
        const QString z = V("0,00");
        auto orcamento = [&](const char *orcado) { return Reg({V(orcado), z, z, z, z, z, z, z, z, z, V(orcado)}); };
        auto execucao = [&](const char *empenhado) { return Reg({V(empenhado), z, z, z, z, z}); };
        const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
        EXPECT_EQ(
            Saida(QStringLiteral("DES%1.txt").arg(ano)),
            Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("300,00"), Brancos(39), "000001"}),
                     Reg({"11", acao, "339030", orcamento("100,00"), execucao("30,00"), Brancos(155), "000002"}),
                     Reg({"12", acao, "339030", "105", orcamento("100,00"), execucao("30,00"), Brancos(152), "000003"}),
                     Reg({"11", acao, "339039", orcamento("200,00"), execucao("0,00"), Brancos(155), "000004"}),
                     Reg({"12", acao, "339039", "105", orcamento("200,00"), execucao("0,00"), Brancos(152), "000005"}),
                     Reg({"13", acao, "339039", "105", "100", execucao("30,00"), Brancos(292), "000006"}),
                     Trailer(399, 7)}));
    }
    // PFD of `ano` from the generator `novo`: the breakdown of a "2188" deposits account other than the
    // four named ones is its seventh to fifteenth characters, so two accounts of one title and sheet type
    // that differ only from their sixteenth character on are one breakdown (199000000, written "199"),
    // one record "10" with both inscriptions and one "11".
    template <class TNovo> void ConferePfdDoSetimoAoDecimoQuinto(TNovo novo, int ano) {
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 5, 1, 5, 1)");
        for (const auto &[conta, valor] :
             {std::pair{"2188101990000001", "10.00"}, std::pair{"2188101990000002", "20.00"}}) {
            Conta(conta, "OUTROS DEPOSITOS", "F");
            Exec(QStringLiteral("INSERT INTO CONDIA_TCE (DB, PK_CONDIA_TCE, UG, IE, DATAE, BALCO, DEBIT, CREDI, "
                                "FICHA_REC) VALUES (1, %1, 1, 5, '%2-03-01', '%3', 0, %4, 5)")
                     .arg(++m_pk)
                     .arg(ano)
                     .arg(QLatin1String(conta), QLatin1String(valor)));
        }
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"PFD"}));
        const QString z = V("0,00");
        const QString conta =
            Reg({"01", "01", QString::number(ano), S(QStringLiteral("OUTROS DEPOSITOS"), 200), "01", "199"});
        // previous balance, inscriptions, payments, cancellations, take-overs, current balance
        const QString valores = Reg({z, V("30,00"), z, z, z, V("30,00")});
        EXPECT_EQ(Saida(QStringLiteral("PFD%1.txt").arg(ano)),
                  Arquivo({Reg({"10", conta, valores, Brancos(6), "000001"}),
                           Reg({"11", conta, "100000", valores, "000002"}), Trailer(297, 3)}));
    }
    // BLP of `ano` from the generator `novo`: the guidance of the check of a negative balance lists the
    // filters of the entry and account types with an empty line after the ninth and after the eighteenth
    // rule, so it ends with two line breaks.
    template <class TNovo> void ConfereBlpGuiaComLinhaFinal(TNovo novo, int ano) {
        Conta("111110100", "CAIXA", "F");
        Lanc(1, "111110100", 5, QByteArray(QByteArray::number(ano) + "-06-01").constData(), "0", "400.00");
        auto g = novo();
        ASSERT_TRUE(GeraBalanco(*g, {"BLP"}));
        const QStringList log = Log(*g, true);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("B.BLP.00001|E|")) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains("\rInformativo sobre os filtros:\rTipo Lançamento 01, Tipo Conta 01 ==> "))
            << log[0].toStdString();
        EXPECT_TRUE(log[0].contains("Tipo Lançamento 01, Tipo Conta 09 ==> <Sem Filtro> Contabilizado no tipo "
                                    "\"08 - Diversos\"\r\n\r\nTipo Lançamento 02, Tipo Conta 01 ==> "))
            << log[0].toStdString();
        EXPECT_TRUE(log[0].endsWith("Tipo Lançamento 02, Tipo Conta 09 ==> <Sem Filtro>\r\n\r\n"))
            << log[0].toStdString();
    }

};
