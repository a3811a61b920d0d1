#pragma once
// Shared pieces of the 2020 balance file tests: the 2022 balance fixture's database (the city hall and
// the council) with the client record and the closing entry of the exercise 2020, the 2020 generator
// (taking the test's file list) and the 2022 generator on the same database (both with the clock at
// 10 February 2021).
#include "generation/year2020/DmArqs_2020.h"
#include "generation/year2022/Balanco2022Fixture.h"

#include "foundation/core/RecordingDialogService.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <functional>

// The 2020 generator that takes the test's file list, so that a test writes only the files it looks at
// (the year's own runs write every file of the type).
class TDmArqs_2020ComLista : public TDmArqs_2020 {
public:
    explicit TDmArqs_2020ComLista(const TContextoGeracao &contexto) : TDmArqs_2020(Perfil(), contexto, nullptr) {}

private:
    static TPerfilGeracao Perfil() {
        TPerfilGeracao p = Perfil2020();
        p.AceitaListaArquivos = true;
        return p;
    }
};

class Balanco2020TestBase : public Balanco2022TestBase {
protected:
    // PPD by the debt's kind: "02" (external) for kind 04 alone, "01" for the others; `novo` makes the
    // generator of the exercise whose `arquivo` is read.
    template <class TNovo> void ConfereTipoPPD(TNovo novo, const QString &arquivo) {
        const struct {
            const char *kind, *type;
        } casos[] = {{"04", "02"}, {"01", "01"}, {"03", "01"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.kind);
            Exec("DELETE FROM ZUVGO_DIC");
            Exec(QStringLiteral("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, EMPRESA, DESCRICAO, "
                                "TPLANCAMENTO, LEI, DTLEI, VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 1, "
                                "'PARCELAMENTO', '%1', 12, '2015-03-01', 100.00, 0)")
                     .arg(QLatin1String(c.kind)));
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"PPD"}));
            EXPECT_EQ(Linhas(arquivo).value(0).mid(210, 2), QLatin1String(c.type));
        }
    }
    // DES of `ano` (file `arquivo`) by the credit kind of an allocation: a special credit without
    // appropriation takes its changes of either sign (300,00 - 100,00); an allocation credited 'ES' with an
    // appropriation is no ordinary credit, so its negative ordinary change (-50,00) is no reduction, and
    // only the negative transposition (-20,00) reduces it.
    // The two actions with credit kind `credito`: the project (1001) without appropriation, changed by
    // 300,00 and -100,00, the activity (2001) with its appropriation, by an ordinary -50,00 and a
    // transposition of -20,00, on 1 April of `ano`.
    void AlteracoesDeCredito(const char *credito, int ano) {
        DuasAcoes();
        Exec(QStringLiteral("UPDATE DESDIS SET DOTAC = 0, CREDITO = '%1' WHERE PK_DESDIS = 1").arg(QLatin1String(credito)));
        Exec(QStringLiteral("UPDATE DESDIS SET CREDITO = '%1' WHERE PK_DESDIS = 2").arg(QLatin1String(credito)));
        const struct {
            int nlanc, ficha;
            const char *valor;
            int ie;
        } alteracoes[] = {{1, 1, "300.00", 1}, {2, 1, "-100.00", 1}, {3, 2, "-50.00", 1}, {4, 2, "-20.00", 8}};
        for (const auto &a : alteracoes)
            Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, %2, "
                                "%2, '%5-04-01', %3, %4)")
                     .arg(a.nlanc)
                     .arg(a.ficha)
                     .arg(QLatin1String(a.valor))
                     .arg(a.ie)
                     .arg(ano));
    }
    template <class TNovo> void ConfereDesCreditosEspeciais(TNovo novo, int ano, const QString &arquivo) {
        // the project a special credit without appropriation, the activity credited 'ES'
        AlteracoesDeCredito("ES", ano);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        QMap<QString, QString> acoes; // nature -> appropriation, supplementation, reduction, special, extraordinary
        for (const QString &x : Linhas(arquivo))
            if (x.startsWith(QLatin1String("10")))
                acoes.insert(x.mid(15, 1), x.mid(219, 5 * 13));
        const QString z = V("0,00");
        EXPECT_EQ(acoes.value("1"), z + z + z + V("200,00") + z);
        EXPECT_EQ(acoes.value("2"), V("200,00") + z + V("20,00") + z + z);
        ConfereLarguras(arquivo, 407);
    }
    // DES of `ano`: a source record's authorised budget is its appropriation plus every change of its
    // allocations (100,00 supplemented by 30,00, reduced by 10,00, transposed 5,00: 125,00 on its "12").
    template <class TNovo> void ConfereDesAutorizadoPorFonte(TNovo novo, int ano, const QString &arquivo) {
        DuasAcoes();
        const struct {
            int nlanc;
            const char *valor;
            int ie;
        } alteracoes[] = {{1, "30.00", 1}, {2, "-10.00", 1}, {3, "5.00", 9}};
        for (const auto &a : alteracoes)
            Exec(QStringLiteral("INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, DTLAN, VALOR, IE) VALUES (1, %1, 1, "
                                "1, '%4-04-01', %2, %3)")
                     .arg(a.nlanc)
                     .arg(QLatin1String(a.valor))
                     .arg(a.ie)
                     .arg(ano));
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        QStringList autorizados; // the authorised budget of each "12" of the appropriation of 100,00
        for (const QString &x : Linhas(arquivo))
            if (x.startsWith(QLatin1String("12")) && x.mid(28, 13) == V("100,00"))
                autorizados << x.mid(28 + 10 * 13, 13);
        EXPECT_EQ(autorizados, QStringList{V("125,00")});
    }
    // REC and DES of `ano` from the generator `novo` (DES alone without `comRec`): the chosen entity 1
    // shares its court organ with entity 3, entity 4 has another one; the budget is the chosen entity's,
    // the changes, receipts and execution those of every entity of the organ (DES's authorised budget
    // stays the chosen entity's own). `brancosAposPago`: DES writes blanks where the three zero amounts
    // after the amount paid stand.
    template <class TNovo>
    void ConfereMovimentosDoOrgao(TNovo novo, int ano, bool comRec = true, bool brancosAposPago = false) {
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 3, 'FUNDO', 1, 5)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 4, 'AUTARQUIA', 9, 5)");
        Exec("INSERT INTO RECTAB (DB, CODRE, NOMRE, NOMREC) VALUES (1, '111250010001', 'IPTU', 'IPTU')");
        Exec("UPDATE RECTAB SET CODRE_ORIGEM = CODRE");
        const struct {
            int ficha, empresa;
            const char *totor, *alteracao, *recebido;
        } receitas[] = {{10, 1, "1000.00", "100.00", "300.00"},
                        {30, 3, "10.00", "3.00", "7.00"},
                        {40, 4, "0", "0", "1000.00"}};
        for (const auto &r : receitas) {
            Exec(QStringLiteral(
                     "INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, FONGRUPO, "
                     "FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '111250010001', %2, 'N', %3, '1', '5', '100')")
                     .arg(r.ficha)
                     .arg(r.empresa)
                     .arg(QLatin1String(r.totor)));
            Exec(QStringLiteral(
                     "INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %2, %2, '%1-03-10', %3)")
                     .arg(ano)
                     .arg(r.ficha)
                     .arg(QLatin1String(r.recebido)));
            Exec(QStringLiteral(
                     "INSERT INTO RECALP (DB, NLANC, FICHA, DTLAN, VALOR) VALUES (1, %2, %2, '%1-06-30', %3)")
                     .arg(ano)
                     .arg(r.ficha)
                     .arg(QLatin1String(r.alteracao)));
        }
        Exec("INSERT INTO TABPROJATIV (DB, PK_TABPROJATIV, PROJATIV, NOME) VALUES (1, 1, '2001', "
             "'MANUTENCAO')");
        Exec("INSERT INTO TABACAO (DB, PK_TABACAO, FK_TABPROJATIV) VALUES (1, 1, 1)");
        const struct {
            int pk, empresa;
            const char *elemento, *dotacao, *alteracao;
        } alocacoes[] = {{1, 1, "30", "200", "0"},
                         {3, 3, "30", "500", "50.00"},  // same action and element; committed 30,00
                         {4, 3, "39", "0", "20.00"},    // an element the chosen entity lacks
                         {6, 4, "30", "0", "1000.00"}}; // another court organ
        for (const auto &a : alocacoes) {
            if (a.pk != 1)
                Exec(QStringLiteral("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA) VALUES (1, "
                                    "%1, %1, %2, 'N')")
                         .arg(a.pk)
                         .arg(a.empresa));
            Exec(QStringLiteral(
                     "UPDATE DESDIS SET PROGRAMA = '0001', FUNCAO = '04', SUBFUNCAO = '122', CATEGORIA = "
                     "'3', GRUPO = '3', MODALIDADE = '90', ELEMENTO = '%2', CATEC = '3.3.90.%2.00', "
                     "FONGRUPO = '1', FONCODIGO = '05', FK_TABUNIDADE = 1, CODLO = '01001', CREDITO = "
                     "'OR', FK_TABACAO = 1, PROJATIV = '2001', DOTAC = %3 WHERE PK_DESDIS = %1")
                     .arg(a.pk)
                     .arg(QLatin1String(a.elemento), QLatin1String(a.dotacao)));
            Exec(QStringLiteral(
                     "INSERT INTO DESALD (DB, NLANC, FICHA, FK_DESDIS, VALOR, IE) VALUES (1, %1, %1, %1, %2, 1)")
                     .arg(a.pk)
                     .arg(QLatin1String(a.alteracao)));
        }
        Exec(
            "INSERT INTO DESPES (DB, PK_DESPES, PKEMP, FICHA, VADEM, VINGRUPO, CATEGORIA, GRUPO, MODALIDADE, "
            "ELEMENTO) VALUES (1, 1, 1, 3, 30.00, '100', '3', '3', '90', '30')");
        auto g = novo();
        ASSERT_TRUE(Roda(*g, comRec ? QStringList{"REC", "DES"} : QStringList{"DES"}));
        // the estimate is the chosen entity's (1000,00); the changes 100,00 + 3,00, the receipts 300,00 +
        // 7,00
        if (comRec) {
            EXPECT_EQ(
                Saida(QStringLiteral("REC%1.txt").arg(ano)),
                Arquivo({Reg({"10", "01", "111250010", S("IPTU", 100), V("1000,00"), V("1103,00"),
                              V("307,00"), "000001"}),
                         Reg({"11", "01", "111250010", "015", V("1000,00"), V("1103,00"), V("307,00"),
                              Brancos(97), "000002"}),
                         Reg({"12", "01", "111250010", "015", "100", V("307,00"), Brancos(120), "000003"}),
                         Trailer(150, 4)}));
        }
        auto orcamento = [](const char *orcado, const char *suplementacao, const char *autorizado) {
            return Reg({V(orcado), V(suplementacao), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"),
                        V("0,00"), V("0,00"), V("0,00"), V(autorizado)});
        };
        const QString execucao = brancosAposPago ? Reg({V("30,00"), V("0,00"), V("0,00"), Brancos(39)})
                                                 : Reg({V("30,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00"), V("0,00")});
        const QString acao = Reg({"0001", "01", "01", "04", "122", "2", "001"});
        // the budget is the chosen entity's (200,00); the action takes the organ's changes of the action
        // (50,00 + 20,00), the element and its source those of the element (50,00) and its commitment;
        // the authorised budget is the chosen entity's own budget and changes (200,00 + 0,00)
        EXPECT_EQ(Saida(QStringLiteral("DES%1.txt").arg(ano)),
                  Arquivo({Reg({"10", acao, S("MANUTENCAO", 200), orcamento("200,00", "70,00", "200,00"),
                                Brancos(39), "000001"}),
                           Reg({"11", acao, "339030", orcamento("200,00", "50,00", "200,00"), execucao,
                                Brancos(155), "000002"}),
                           Reg({"12", acao, "339030", "105", orcamento("200,00", "50,00", "200,00"), execucao,
                                Brancos(152), "000003"}),
                           Trailer(399, 4)}));
    }
    // DES of `ano` from the generator `novo` on the two actions of DuasAcoes, whose action 1001 has the
    // chosen entity's commitment of 40,00 (detail 100, settled 40,00, paid 10,00): a detail record "13"
    // settles and pays over the commitments of every entity of its court organ on allocations of the same
    // action, element and expense category, source and detail; its amount committed stays the chosen
    // entity's. The extra-budget sheets' commitments count nowhere, nor do they bring the other entities'
    // commitments of their detail. `cauda` is what the record holds after the amount paid, up to the
    // sequence number.
    template <class TNovo> void ConfereDetalhesDoOrgao(TNovo novo, int ano, const QString &cauda) {
        DuasAcoes();
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 3, 'FUNDO', 1, 5, "
             "7)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) VALUES (1, 4, 'AUTARQUIA', 9, "
             "5, 1)");
        // sheets of action 1001, element 339030 and source 1/05 (the chosen one's is 1/5): entity, category,
        // extra-budget
        const struct {
            int ficha, empresa;
            const char *catec, *extra;
        } fichas[] = {{5, 3, "3.3.90.30.00", "N"}, {6, 4, "3.3.90.30.00", "N"}, {7, 3, "3.3.90.30.01", "N"},
                      {9, 3, "3.3.90.30.00", "S"}, {10, 1, "3.3.90.30.00", "S"}};
        for (const auto &f : fichas)
            Exec(QStringLiteral(
                     "INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FK_TABACAO, PROJATIV, PROGRAMA, "
                     "FUNCAO, SUBFUNCAO, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, CATEC, FONGRUPO, FONCODIGO, "
                     "FK_TABUNIDADE, CODLO, CREDITO, DOTAC) VALUES (1, %1, %1, %2, '%4', 1, '1001', '0001', '04', "
                     "'122', '3', '3', '90', '30', '%3', '1', '05', 1, '01001', 'OR', 0)")
                     .arg(f.ficha)
                     .arg(f.empresa)
                     .arg(QLatin1String(f.catec), QLatin1String(f.extra)));
        // commitment, sheet, committed, detail, settled, paid
        const struct {
            int pk, ficha;
            const char *vadem, *vingrupo, *liquidado, *pago;
        } empenhos[] = {{1, 1, nullptr, nullptr, "40.00", "10.00"},     // the chosen entity's
                        {5, 5, "30.00", "100", "30.00", "20.00"},       // same organ, category, source, detail
                        {8, 5, "9.00", "200", "9.00", "9.00"},          // another detail
                        {6, 6, "1000.00", "100", "1000.00", "1000.00"}, // another court organ
                        {7, 7, "500.00", "100", "500.00", "500.00"},    // another category of the element
                        {9, 9, "300.00", "100", "300.00", "300.00"},    // the same organ's extra-budget sheet
                        {10, 10, "60.00", "300", "60.00", "60.00"},     // the chosen entity's extra-budget sheet
                        {11, 5, "7.00", "300", "7.00", "7.00"}};        // the same organ, the detail of that one
        for (const auto &e : empenhos)
            EmpenhoExecutado(e.pk, e.ficha, e.vadem, e.vingrupo, e.liquidado, e.pago);
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"DES"}));
        const QString arquivo = QStringLiteral("DES%1.txt").arg(ano);
        QStringList registros13;
        for (const QString &l : Linhas(arquivo))
            if (l.startsWith(QLatin1String("13")) && l.mid(15, 4) == u"1001")
                registros13 << l.left(l.size() - 6);
        // committed 40,00 (the chosen entity's); settled 40,00 + 30,00 and paid 10,00 + 20,00
        EXPECT_EQ(registros13, QStringList{Reg({"13", "0001", "01", "01", "04", "122", "1", "001", "339030", "105",
                                                "100", V("40,00"), V("70,00"), V("30,00"), cauda})});
        ConfereLarguras(arquivo, 407);
    }
    // AFR of `ano` from the generator `novo`: an entity of no listed type is "9" followed by its number
    // brought to two characters by the database's left pad, which cuts a longer number to its first two
    // digits; nothing is reported. Each entity has one entry on an extra-budget sheet.
    template <class TNovo> void ConfereTipoDaEntidadeAFR(TNovo novo, int ano) {
        Conta("113510101", "CREDITOS A RECEBER", "F");
        Exec("INSERT INTO EXTRA (DB, PK_EXTRA, EMPRESA, EXTRA, TIPOBALANCO_TCE) VALUES (1, 50, 1, 50, 1)");
        Exec("INSERT INTO DESDIS (DB, PK_DESDIS, FICHA, EMPRESA, EXTRA, FICHA_EXTRA) VALUES (1, 5, 5, 1, 'S', "
             "50)");
        const QString arquivo = QStringLiteral("AFR%1.txt").arg(ano);
        const struct {
            int empresa;
            const char *tipo;
        } casos[] = {{1, "901"},   {9, "909"},   {10, "910"}, {99, "999"},
                     {100, "910"}, {123, "912"}, {999, "999"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.empresa);
            Exec("DELETE FROM CONDIA_TCE WHERE BALCO = '113510101'");
            if (c.empresa != 1)
                Exec(QStringLiteral("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID) "
                                    "VALUES (1, %1, 'FUNDO %1', 1, 5, 1)")
                         .arg(c.empresa));
            Lanc(c.empresa, "113510101", 5, QStringLiteral("%1-03-01").arg(ano).toLatin1().constData(), "10.00",
                 "0");
            Exec(QStringLiteral("UPDATE CONDIA_TCE SET FICHA_DES = 5 WHERE PK_CONDIA_TCE = %1").arg(m_pk));
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"AFR"}, QString::number(c.empresa)));
            const QStringList l = Linhas(arquivo);
            ASSERT_EQ(l.size(), 3);
            EXPECT_EQ(l[0].mid(210, 3), QLatin1String(c.tipo));
            EXPECT_EQ(Log(*g), QStringList());
        }
    }
    // APB of `ano` from the generator `novo`: an asset with two vehicles of other fuels is written once,
    // with the fuel of its first vehicle (by its sequence number) and its value once.
    template <class TNovo> void ConfereBemComDoisVeiculos(TNovo novo, int ano) {
        Bem(901, 1, "123110505", QStringLiteral("%1-03-15").arg(ano).toLatin1().constData(), "1000.00", "ONIBUS");
        for (const auto &[sequencia, combustivel] : {std::pair{2, "D"}, std::pair{1, "G"}})
            Exec(QStringLiteral("INSERT INTO VEICULO (DB, SEQUENCIA, PLACA, CODIGO_BEM_PAR, COMBUSTIVEL) VALUES "
                                "(1, %1, 'ABC%1', 901, '%2')")
                     .arg(sequencia)
                     .arg(QLatin1String(combustivel)));
        auto g = novo();
        ASSERT_TRUE(Roda(*g, {"APB"}));
        const QString arquivo = QStringLiteral("APB%1.txt").arg(ano);
        const QStringList l = Linhas(arquivo);
        ASSERT_EQ(l.size(), 2);
        // movable type "01" of account 123110505, fuel "02" of the first vehicle's 'G'; current balance
        EXPECT_EQ(l[0].mid(10, 6), QStringLiteral("01") + QStringLiteral("0102"));
        EXPECT_EQ(l[0].mid(335, 13), V("1000,00"));
        ConfereLarguras(arquivo, 358);
    }
    void SetUp() override {
        Balanco2022TestBase::SetUp();
        Exec("UPDATE CADCLI SET MEXER = '2020'");
        Exec("UPDATE CONDIA_TCE SET DATAE = '2020-12-31'");
    }
    TContextoGeracao Contexto2020() {
        TContextoGeracao ctx = Contexto();
        ctx.Hoje = [] { return QDate(2021, 2, 10); };
        return ctx;
    }
    // A bank account of entity 1 (unit 01001, bank 001, branch 0012, account 12341-1) with a detail row
    // on the chart account 111120100 per code of `codigos`, group 1 and detail 100, opening balance 10.
    void ContaComFontes(const QStringList &codigos) {
        Exec("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, AGENCIA_XML, CONTA_XML, "
             "DV_CONTA_XML) VALUES (1, 1, '1', 1, '01001', '001', '0012', '12341', '1')");
        for (int i = 0; i < codigos.size(); ++i)
            Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                                "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, 1, '1', "
                                "%1, '111120100', '1', '%2', '100', 10)")
                     .arg(i + 1)
                     .arg(codigos[i]));
    }
    std::unique_ptr<TDmArqs_2020> Novo2020() {
        return std::make_unique<TDmArqs_2020ComLista>(Contexto2020());
    }
    // The 2022 rules on the 2020 database: the same rows, the files named for 2020.
    std::unique_ptr<TDmArqs_2022> Novo2022Em2020() { return std::make_unique<TDmArqs_2022>(Contexto2020()); }

    // Two revenues of the city hall that collected in `ano` (IPTU 11125001 and ISS 11145111) and a
    // deduction of each (court codes 91121.01.1.0 and 91110.00.0.0) that collected too.
    void ReceitasEDeducoes(int ano) {
        for (const char *const *r : {std::array{"11125001", "IPTU"}.data(), std::array{"11145111", "ISS"}.data(),
                                     std::array{"9511", "DEDUCAO"}.data()})
            Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '%1', "
                                "'%2', '%2', '%1')")
                     .arg(QLatin1String(r[0]), QLatin1String(r[1])));
        // ficha, revenue code, forecast
        const struct {
            int ficha;
            const char *codre, *previsto;
        } receitas[] = {{10, "11125001", "1000.00"}, {11, "11145111", "500.00"}, {20, "9511", "0"}};
        for (const auto &r : receitas)
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', "
                                "'100')")
                     .arg(r.ficha)
                     .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, "
             "10, '11125001', '9511', 100.00, '91121.01.1.0', 'DEDUCAO IPTU')");
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, "
             "11, '11145111', '9511', 10.00, '91110.00.0.0', 'DEDUCAO ISS')");
        // number, sheet, sheet deducted from, amount
        const struct {
            int nlanc, ficha;
            const char *deduz, *valor;
        } recebimentos[] = {{1, 10, "NULL", "300.00"}, {2, 11, "NULL", "50.00"}, {3, 20, "10", "-80.00"},
                            {4, 20, "11", "-5.00"}};
        for (const auto &r : recebimentos)
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, "
                                "%2, %3, '%4-03-10', %5)")
                     .arg(r.nlanc)
                     .arg(r.ficha)
                     .arg(QLatin1String(r.deduz))
                     .arg(ano)
                     .arg(QLatin1String(r.valor)));
    }
    // REC of `ano` from the generator `novo`: the items of its records "10" in the file's order.
    template <class TNovo> QStringList RubricasREC(TNovo novo, int ano) {
        auto g = novo();
        EXPECT_TRUE(Roda(*g, {"REC"}));
        QStringList rubricas;
        for (const QString &l : Linhas(QStringLiteral("REC%1.txt").arg(ano)))
            if (l.startsWith(QLatin1String("10")))
                rubricas << l.mid(4, 9);
        return rubricas;
    }

    // REC of `ano` from each generator of `novos`: an estimate that was never stored is no estimate, not a
    // reason to drop the year's changes of it. The IPTU has two allocations, sheet 10 with 1000,00
    // estimated and sheet 11 with no estimate at all, each changed in June (+50,00 and +40,00) and each
    // with a receipt (300,00 and 20,00); its deduction of the court's code 91121.01.1.0 has no stored
    // estimate either, a change of -15,00 and 80,00 deducted. The item's updated estimate is its estimate
    // plus every change of the year; the deduction's, its (empty) estimate plus its change.
    void ConfereRecSemPrevisaoGravada(
        std::initializer_list<std::pair<const char *, std::function<std::unique_ptr<TDmArqs_2026>()>>> novos,
        int ano) {
        for (const char *const *r : {std::array{"11125001", "IPTU"}.data(), std::array{"9511", "DEDUCAO"}.data()})
            Exec(QStringLiteral("INSERT INTO RECTAB (DB, CODRE, NOMREC, NOMRE, CODRE_ORIGEM) VALUES (1, '%1', "
                                "'%2', '%2', '%1')")
                     .arg(QLatin1String(r[0]), QLatin1String(r[1])));
        // ficha, revenue code, forecast (NULL: none stored)
        const struct {
            int ficha;
            const char *codre, *previsto;
        } receitas[] = {{10, "11125001", "1000.00"}, {11, "11125001", "NULL"}, {20, "9511", "0"}};
        for (const auto &r : receitas)
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '%2', 1, 'N', %3, '1', '00', "
                                "'100')")
                     .arg(r.ficha)
                     .arg(QLatin1String(r.codre), QLatin1String(r.previsto)));
        Exec("INSERT INTO RECORC_DEDUCOES (DB, FICHA, CODRE, CODRE_REF, VALOR, COD_TCE, NOMRE_TCE) VALUES (1, "
             "10, '11125001', '9511', NULL, '91121.01.1.0', 'DEDUCAO IPTU')");
        // sheet, sheet deducted from, amount: the changes of June and the receipts of March
        const struct {
            int ficha;
            const char *deduz, *valor;
        } alteracoes[] = {{10, "NULL", "50.00"}, {11, "NULL", "40.00"}, {20, "10", "-15.00"}},
          recebimentos[] = {{10, "NULL", "300.00"}, {11, "NULL", "20.00"}, {20, "10", "-80.00"}};
        int nlanc = 0;
        for (const auto &a : alteracoes)
            Exec(QStringLiteral("INSERT INTO RECALP (DB, NLANC, FICHA, FICHA_DEDUZ, DTLAN, VALOR) VALUES (1, %1, "
                                "%2, %3, '%4-06-30', %5)")
                     .arg(++nlanc)
                     .arg(a.ficha)
                     .arg(QLatin1String(a.deduz))
                     .arg(ano)
                     .arg(QLatin1String(a.valor)));
        for (const auto &r : recebimentos)
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, FICHADEDUZ, DTLAN, VAREC) VALUES (1, %1, "
                                "%2, %3, '%4-03-10', %5)")
                     .arg(++nlanc)
                     .arg(r.ficha)
                     .arg(QLatin1String(r.deduz))
                     .arg(ano)
                     .arg(QLatin1String(r.valor)));
        const QString iptu = V("1000,00") + V("1090,00") + V("320,00");
        const QString deducao = V("0,00") + QStringLiteral("-000000015,00") + V("80,00");
        for (const auto &[regras, novo] : novos) {
            SCOPED_TRACE(regras);
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"REC"}));
            // record type and item, then estimate, updated estimate and collected amount (the records "10"
            // and the source 1/00's records "11")
            QStringList valores;
            for (const QString &l : Linhas(QStringLiteral("REC%1.txt").arg(ano)))
                if (l.startsWith(QLatin1String("10")))
                    valores << l.left(2) + l.mid(4, 9) + u' ' + l.mid(113, 39);
                else if (l.startsWith(QLatin1String("11")))
                    valores << l.left(2) + l.mid(4, 9) + u' ' + l.mid(16, 39);
            valores.sort();
            EXPECT_EQ(valores, QStringList({"10011125001 " + iptu, "10911210110 " + deducao,
                                            "11011125001 " + iptu, "11911210110 " + deducao}));
        }
    }

    // The four control accounts of the balance sheet's opening pairs, in the chart.
    void ContasControle() {
        for (const char *conta : {"237110100", "237110200", "631710000", "631100000"})
            Conta(conta, "CONTROLE");
    }
    int LinhasDiario() { return Escalar("SELECT COUNT(*) FROM CONDIA_TCE").toInt(); }

    // Carried-over commitment 77 of `ano` - 1 (RestoAPagar) settled and paid in June of the exercise `ano`.
    void RestoAPagarDoAno(int pk, int empresa, const char *valor, const char *pago, int ano) {
        RestoAPagar(pk, empresa, valor, pago);
        Exec(QStringLiteral("UPDATE DESPES SET DATAE = '%1-05-01', ANO_RESTO = '%1' WHERE PK_DESPES = %2")
                 .arg(ano - 1)
                 .arg(pk));
        Exec(QStringLiteral("UPDATE VIEWLIQ SET DATAE = '%1-06-01' WHERE PK_VIEWLIQ = %2").arg(ano).arg(pk));
        Exec(QStringLiteral("UPDATE DESSUB SET DTPAG = '%1-06-10' WHERE PK_DESSUB = %2").arg(ano).arg(pk));
    }

    // AFD of `ano` from the generator `novo`: a detail row's account is the register of its account code
    // and a movement's detail row the one of its account and sub-account codes, whatever the keys say.
    // The movement without key counts on the account its codes name, the one keyed to account 1's detail
    // but coded to account 2 on account 2; a detail row keyed to no register still belongs to the register
    // of its code.
    template <class TNovo> void ConfereAfdPelosCodigos(TNovo novo, int ano) {
        for (const char *chaveDoRegistro : {"1", "NULL"}) {
            SCOPED_TRACE(chaveDoRegistro);
            for (const char *t : {"ORDCAI", "DESCON_DETALHE", "DESCON"})
                Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            // register, its detail's key to the register, opening balance
            const struct {
                int pk;
                const char *chave, *inicial;
            } contas[] = {{1, chaveDoRegistro, "100.00"}, {2, "2", "0"}};
            for (const auto &c : contas) {
                Exec(QStringLiteral("INSERT INTO DESCON (DB, PK_DESCON, CONTA, EMPRESA, CODLOCC, BANCO, "
                                    "AGENCIA_XML, CONTA_XML, DV_CONTA_XML) VALUES (1, %1, '%1', 1, '01001', '001', "
                                    "'0012', '1234%1', '1')")
                         .arg(c.pk));
                Exec(QStringLiteral("INSERT INTO DESCON_DETALHE (DB, PK_DESCON_DETALHE, FK_DESCON, CONTA, CONTAD, "
                                    "BALCO_TCE, FONGRUPO, FONCODIGO, VINGRUPO, SALDOINICIAL) VALUES (1, %1, %2, "
                                    "'%1', 1, '111120100', '1', '00', '100', %3)")
                         .arg(c.pk)
                         .arg(QLatin1String(c.chave), QLatin1String(c.inicial)));
            }
            // movement, its key to a detail row, the account code it names, credit, debit
            const struct {
                int reg;
                const char *chave, *conta, *credito, *debito;
            } movimentos[] = {
                {1, "NULL", "1", "200.00", "0"}, {2, "1", "2", "900.00", "0"}, {3, "1", "1", "0", "50.00"}};
            for (const auto &m : movimentos)
                Exec(QStringLiteral("INSERT INTO ORDCAI (DB, REG, FK_DESCON_DETALHE, CONTA, CONTAD, DTLAN, CREDI, "
                                    "DEBIT) VALUES (1, %1, %2, '%3', 1, '%4-03-05', %5, %6)")
                         .arg(m.reg)
                         .arg(QLatin1String(m.chave), QLatin1String(m.conta))
                         .arg(ano)
                         .arg(QLatin1String(m.credito), QLatin1String(m.debito)));
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"AFD"}));
            QStringList contasEscritas;
            for (const QString &x : Linhas(QStringLiteral("AFD%1.txt").arg(ano)))
                if (x.startsWith(QLatin1String("10")))
                    contasEscritas << x.mid(13, 12) + x.mid(28, 52);
            // account 1: opening 100, in 200, out 50, closing 150; account 2: in and closing 900
            EXPECT_EQ(contasEscritas,
                      QStringList({"000000012341" + V("100,00") + V("200,00") + V("50,00") + V("150,00"),
                                   "000000012342" + V("0,00") + V("900,00") + V("0,00") + V("900,00")}));
        }
    }

    // PFR of `ano` from the generator `novo`: the chosen city hall's commitment 77 carried over (500,00, 200,00
    // paid) is found by its sheet number and creditor code whatever its keys say, and its payments and end
    // balances take every commitment of the same court organ, number, creditor and allocation, also one of
    // an entity the run did not choose (the fund's 300,00, 100,00 paid); another organ's adds nothing.
    template <class TNovo> void ConferePfrDoOrgao(TNovo novo, int ano) {
        Credor();
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 41, 'FUNDO', 1, 5)");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO) VALUES (1, 43, 'AUTARQUIA', 9, 5)");
        const QString arquivo = QStringLiteral("PFR%1.txt").arg(ano);
        const QString z = V("0,00");
        const struct {
            const char *caso;
            bool fundo, outroOrgao, semChaves;
            const char *pago, *saldo;
        } casos[] = {{"the keys missing", false, false, true, "200,00", "300,00"},
                     {"a fund of the same organ", true, false, false, "300,00", "500,00"},
                     {"another organ", false, true, false, "200,00", "300,00"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            for (const char *t : {"DESSUB", "VIEWLIQ", "DESPES", "DESDIS"})
                Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
            RestoAPagarDoAno(20, 1, "500.00", "200.00", ano);
            if (c.semChaves)
                Exec("UPDATE DESPES SET FK_DESDIS = NULL, FK_DESFOR = NULL");
            if (c.fundo)
                RestoAPagarDoAno(30, 41, "300.00", "100.00", ano);
            if (c.outroOrgao)
                RestoAPagarDoAno(40, 43, "300.00", "100.00", ano);
            auto g = novo();
            ASSERT_TRUE(Roda(*g, {"PFR"}));
            const QStringList l = Linhas(arquivo);
            ASSERT_EQ(l.size(), 2);
            EXPECT_EQ(l[0], Reg({"10", "01", QString(21, u'0'), "000201" "04122" "2001" "32902100", "000077",
                                 QStringLiteral("0105%1").arg(ano - 1), S("FORNECEDOR A", 50), "02", V("500,00"), z,
                                 V("500,00"), z, z, z, V(c.pago), z, z, z, z, z, z, "02", z, V(c.saldo),
                                 "000001"}));
        }
    }

    // The rows the comparisons of an older exercise `ano` with 2022 share: the entities' addresses and the
    // city hall's stated result, an entity extinct before the exercise of a type the court table lacks,
    // a revenue of each entity with its receipt (its RECTAB row is the test's), the two actions, a good,
    // a work, an external debt with its movement of the year, the journal of both entities, a permanent
    // credit and the net-worth account.
    void ExercicioComparado(int ano) {
        Exec("UPDATE TABEMPRESA SET ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', CEP = '75000-000', CGC = "
             "'01234567000189'");
        Exec("UPDATE TABEMPRESA SET TIPORESULTADOPATRIMONIAL_TCE = 1, VALORRESULTADOPATRIMONIAL_TCE = 120.50 "
             "WHERE EMPRESA = 1");
        Exec("INSERT INTO TABEMPRESA (DB, EMPRESA, NOME, CODAUDESP, TIPO, COD_UNID, DATA_EXT) VALUES (1, 3, "
             "'CONSORCIO', 3, 99, 1, '2015-01-31')");
        for (int e : {1, 2}) {
            Exec(QStringLiteral("INSERT INTO RECDIS (DB, PK_RECDIS, FICHA, CODRE, EMPRESA, EXTRA, TOTOR, "
                                "FONGRUPO, FONCODIGO, VINGRUPO) VALUES (1, %1, %1, '11125001', %2, 'N', "
                                "%3, '1', '00', '100')")
                     .arg(10 + e)
                     .arg(e)
                     .arg(1000 * e));
            Exec(QStringLiteral("INSERT INTO RECEIT (DB, NLANC, FICHA, DTLAN, VAREC) VALUES (1, %1, %2, "
                                "'%4-03-10', %3)")
                     .arg(e)
                     .arg(10 + e)
                     .arg(300 * e)
                     .arg(ano));
        }
        DuasAcoes();
        Bem(903, 2, "123110501", QStringLiteral("%1-02-01").arg(ano).toLatin1().constData(), "700.00", "MESA");
        Exec(QStringLiteral("INSERT INTO CADOBRA (DB, SEQUENCIAL, NUMERO, ANO, EMPRESA, CODLO, DESCRICAO, VALOR) "
                            "VALUES (1, 40, 40, '%1', 1, '01001', 'AMPLIACAO DO POSTO', 64000.00)")
                 .arg(ano));
        Exec("INSERT INTO ZUVGO_DIC (DB, PK_ZUVGO_DIC, CODDIC, DESCRICAO, EMPRESA, TPLANCAMENTO, LEI, DTLEI, "
             "VLSALDOANT, VLCONTRATO) VALUES (1, 1, 1, 'EMPRESTIMO EXTERNO', 1, '04', 123, '2015-05-10', "
             "1000.00, 0)");
        Exec("INSERT INTO ZUVGO_DIC_DETALHE (DB, PK_ZUVGO_DIC_DETALHE, CODDIC, FK_ZUVGO_DIC, MESREF, TPDETALHE, "
             "VLRDETALHE) VALUES (1, 1, 1, 1, '06', '01', 150.00)");
        DiarioDasDuasEntidades(ano);
        Conta("112510199", "DIVIDA ATIVA", "P");
        Conta("237110100", "SUPERAVIT");
        const QByteArray abertura = QByteArray::number(ano) + "-01-01";
        for (int e : {1, 2}) {
            Lanc(e, "112510199", 0, abertura.constData(), "400.00", "0");
            Lanc(e, "237110100", 0, abertura.constData(), "0", "700.00");
        }
    }

    // The eighteen balance files of two generators (each new from its factory) for the city hall alone
    // and for the consolidated list, each run in a folder of its own: the same file names, every file
    // equal byte for byte but for those of `diferencas` (true: the fixture's rows must make it differ),
    // and the same log rows once `ignoraNoSegundo` has left out the second's rows it names.
    using TNovoGerador = std::function<std::unique_ptr<TDmArqs_2026>()>;
    void ComparaBalancos(const TNovoGerador &novoA, const TNovoGerador &novoB, const QMap<QString, bool> &diferencas,
                         const std::function<bool(const QString &)> &ignoraNoSegundo = {}) {
        static const QStringList arquivos = {"IDE", "ORGAO", "ISI", "REC", "DES", "AFD", "AFR", "APB", "ROP",
                                             "APC", "PFR",   "PFD", "PPD", "REP", "COM", "BLP", "DDA", "BAC"};
        struct TSaida {
            QTemporaryDir pasta;
            QStringList log;
        };
        auto gera = [&](const TNovoGerador &novo, const QString &entidades, TSaida &s) {
            ASSERT_TRUE(s.pasta.isValid());
            auto g = novo();
            TRecordingDialogService::TScope caixas;
            ASSERT_TRUE(Roda(*g, arquivos, entidades, false, s.pasta.path() + u'/'));
            s.log = Log(*g, true);
        };
        for (const char *entidades : {"1", "1, 2"}) {
            SCOPED_TRACE(entidades);
            TSaida a, b;
            gera(novoA, QLatin1String(entidades), a);
            gera(novoB, QLatin1String(entidades), b);
            const QStringList nomes = QDir(a.pasta.path()).entryList(QDir::Files, QDir::Name);
            ASSERT_EQ(nomes.size(), 18) << nomes.join(' ').toStdString();
            ASSERT_EQ(QDir(b.pasta.path()).entryList(QDir::Files, QDir::Name), nomes);
            for (const QString &nome : nomes) {
                SCOPED_TRACE(nome.toStdString());
                const QByteArray bytesA = LeArquivo(a.pasta.filePath(nome));
                const QByteArray bytesB = LeArquivo(b.pasta.filePath(nome));
                const QString codigo = nome.left(nome.indexOf(QRegularExpression(QStringLiteral("[0-9.]"))));
                if (!diferencas.contains(codigo)) {
                    EXPECT_EQ(bytesA, bytesB);
                } else if (diferencas.value(codigo)) {
                    EXPECT_NE(bytesA, bytesB);
                }
            }
            QStringList logB;
            for (const QString &l : b.log)
                if (!ignoraNoSegundo || !ignoraNoSegundo(l))
                    logB << l;
            EXPECT_EQ(a.log, logB);
        }
    }
};
