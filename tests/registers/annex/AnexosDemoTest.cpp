// The five reports on the demo municipality, exported to PDF and read back.
#include "AnexosFixture.h"
#include "registers/annex/FabricaAnexos.h"
#include "registers/annex/RelBalancete.h"
#include "registers/annex/RelComparativos.h"
#include "registers/annex/RelCronograma.h"
#include "registers/annex/RelListagens.h"
#include "registers/annex/RelPagar.h"
#include "support/DemoDatabases.h"
#include "tools/dbtool/DemoData.h"

namespace {

// Works on a temporary copy of the demo databases. A preview handler captures the document that
// each report produces, and the test then exports it to PDF and searches the text for the title,
// the entity's name, the month and the signers.
TEST(AnexosDemo, EachReportOfMarchShowsItsTitleTheEntityTheMonthAndTheSigners) {
    // Declared before the connection, so the directories are removed only after the connection has
    // been destroyed.
    QTemporaryDir bases, pasta;
    ASSERT_TRUE(bases.isValid() && pasta.isValid());
    demo_testes::CopiaDemo(bases.path());
    TFDConnection conn;
    conn.Params().Database =
        QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
    conn.Open();
    const QString nome =
        conn.ExecSQLScalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").toString().trimmed();
    // The search in the PDF text is case-sensitive, so the names are put in the capitals that the
    // reports print.
    QStringList signatarios;
    for (const char *campo : {"NOME_AUTORID", "NOME_TESOU", "NOME_CONT"})
        signatarios << conn.ExecSQLScalar(
                               QStringLiteral("SELECT %1 FROM TABEMPRESA WHERE EMPRESA = 1").arg(campo))
                           .toString()
                           .trimmed()
                           .toUpper();

    TRecordingDialogService::TScope dialogos;
    std::vector<TReportDocument> documentos;
    // The document is copied into the vector, so it can still be read after the module that made
    // it has been destroyed.
    TReport::SetPreviewHandler([&](const TReportDocument &d) { documentos.push_back(d); });
    const QString entidade = "1 - " + nome;
    // Each entry holds a function that builds its module, so a module exists only while its own
    // report runs.
    const struct {
        std::function<std::unique_ptr<TDMRelatorioAnexoGO>()> criar;
        const char *titulo;
    } casos[] = {
        {[&] { return std::make_unique<TdmRel_Renda_GO>(nullptr, &conn); }, "QUADRO RENDAS LOCAIS"},
        {[&] { return std::make_unique<TdmRel_Listagem_Pag_GO>(nullptr, &conn); },
         "LISTAGEM ANALÍTICA DE PAGAMENTOS"},
        {[&] { return std::make_unique<TdmRel_Analitico_Pag_GO>(nullptr, &conn); },
         "LISTAGEM ANALÍTICA DE PESSOAL"},
        {[&] { return std::make_unique<TdmRel_Balancete_GO>(nullptr, &conn); }, "BALANCETE FINANCEIRO"},
        {[&] { return std::make_unique<TdmRel_Listagem_Emp_GO>(nullptr, &conn); },
         "RELAÇÃO ANALÍTICA DE EMPENHOS"},
        {[&] { return std::make_unique<TdmRel_Despesa_Pagar_GO>(nullptr, &conn); },
         "RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA"},
        {[&] { return std::make_unique<TdmRel_Cronograma_GO>(nullptr, &conn); },
         "CRONOGRAMA MENSAL DE DESEMBOLSO"},
        {[&] { return std::make_unique<TdmRel_Comp_Desp_GO>(nullptr, &conn); },
         "COMPARATIVO DA DESPESA ORÇADA COM REALIZADA"},
        {[&] { return std::make_unique<TdmRel_Comp_Rec_GO>(nullptr, &conn); },
         "COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA"},
        {[&] { return std::make_unique<TdmRel_Restos_Pagar_GO>(nullptr, &conn); },
         "RELAÇÃO DE RESTOS A PAGAR"},
        {[&] { return std::make_unique<TDMRelDespRecExtra_GO>(nullptr, &conn); },
         "RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA"},
    };
    for (const auto &c : casos) {
        // Emptied before each run, so that a size of one proves this report produced exactly one
        // document.
        documentos.clear();
        c.criar()->Conf_Relatorio(entidade, "03");
        ASSERT_EQ(documentos.size(), 1u) << c.titulo;
        // Each listing has rows of March in the demo (the comparisons print group lines only).
        const QString titulo = QString::fromUtf8(c.titulo);
        // Titles decide which band has to be present: a group header for the two comparisons and a
        // detail line for the others. The balancete gets neither check, only the text search
        // below.
        if (titulo.startsWith("COMPARATIVO")) {
            EXPECT_FALSE(Linhas(documentos.front(), TBandKind::GroupHeader).isEmpty()) << c.titulo;
        } else if (titulo != "BALANCETE FINANCEIRO") {
            EXPECT_FALSE(Linhas(documentos.front(), TBandKind::Detail).isEmpty()) << c.titulo;
        }
        const QString texto = TextoPdf(documentos.front(), pasta.path());
        // "Março de 2026" comes from the month "03" given to the report and the 2026 database it
        // runs on.
        QStringList esperados{QString::fromUtf8(c.titulo), nome, "Março de 2026"};
        esperados << signatarios;
        for (const QString &e : esperados)
            EXPECT_TRUE(texto.contains(e)) << c.titulo << ": " << e.toStdString() << "\n"
                                           << texto.toStdString();
    }
    // The annex screen's eleven items all print.
    for (int posicao = 0; posicao < TFabricaAnexosGO::Anexos().size(); ++posicao) {
        documentos.clear();
        // The modules come from the factory by position this time, and the loop follows the length
        // of the factory's own list. A position that is listed but cannot be created stops the
        // test before the null pointer is used.
        auto modulo = TFabricaAnexosGO::Criar(posicao, nullptr, &conn);
        ASSERT_NE(modulo, nullptr) << posicao;
        modulo->Conf_Relatorio(entidade, "03");
        EXPECT_EQ(documentos.size(), 1u) << posicao;
    }
    TReport::SetPreviewHandler({});
}

}
// GoogleTest finds PrintTo through the namespace of its argument, so the function stands outside
// the unnamed namespace, which is closed above and opened again below. Failed comparisons then
// show the amount as text.
inline void PrintTo(const Currency &c, std::ostream *os) {
    *os << c.ToString().toStdString();
}
namespace {

// An amount as the reports print it ("1.234,56", "-0,50"); an empty text is zero.
Currency ValorImpresso(const QString &texto) {
    QString t = texto.trimmed();
    // The order matters: the thousands dots go first and only then does the comma become the
    // decimal point. "1.234,56" turns into "1234,56" and then "1234.56"; the other way round the
    // decimal point would be removed as well.
    t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    // Text that cannot be read as a number gives a large negative amount, so a comparison fails
    // instead of taking it for zero.
    return t.isEmpty() ? Currency() : Currency::Parse(t).value_or(Currency::FromInt(-999999999));
}

// The amounts of the first summary band of the report (or sub-report) named, after its caption.
QList<Currency> Totais(const TReportDocument &doc, const QString &relatorio = QStringLiteral("Relatorio")) {
    // Returns on the first band that matches, so later summaries of the same report are not read.
    // If there is none the list is empty, and the size or list comparison in the tests then fails.
    for (const auto &b : doc.Bands())
        if (b.Kind == TBandKind::Summary && b.ReportName == relatorio) {
            QList<Currency> out;
            // Starts at 1 to skip the caption and stops at the first cell that is blank or does
            // not begin with a digit or a minus sign. Cells "TOTAL", "1.234,56", "-0,50" and ""
            // give two amounts. A blank cell in the middle would hide the ones after it, which is
            // why the tests check the count before they use an index.
            for (int i = 1; i < b.Texts.size(); ++i) {
                const QString t = b.Texts.at(i).trimmed();
                if (t.isEmpty() || !(t.at(0).isDigit() || t.at(0) == QLatin1Char('-')))
                    break;
                out << ValorImpresso(t);
            }
            return out;
        }
    return {};
}

// Gives each test its own copy of the demo data, an open connection to the 2026 accounting
// database and a preview handler that stores documents. Tests take a report's totals with Rodar
// and Totais and compare them with sums that Soma reads from the tables, so the expected figures
// do not pass through the report code.
class AnexosDemoTotais : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bases.isValid());
        demo_testes::CopiaDemo(bases.path());
        conn.Params().Database =
            QDir(bases.path()).filePath(TDatabaseBuilder::FileName(TSuiteDatabase::Contabil, 2026));
        conn.Open();
        // The entity number 1 here has to agree with the EMPRESA = 1 filter in the queries below,
        // or reports and sums would cover different entities.
        entidade = "1 - " + conn.ExecSQLScalar("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1").toString().trimmed();
        TReport::SetPreviewHandler([this](const TReportDocument &d) { documentos.push_back(d); });
    }
    // GoogleTest runs TearDown even after a failed assertion in the test, so the handler, which
    // holds a pointer to this object, is removed before the object goes away.
    void TearDown() override { TReport::SetPreviewHandler({}); }

    // Runs one report for March and returns a copy of its document. EXPECT is used because ASSERT
    // can stand only in functions that return void; an empty document is therefore returned when
    // nothing was produced, and the caller's own checks fail on it.
    template <class T> TReportDocument Rodar() {
        documentos.clear();
        T modulo(nullptr, &conn);
        modulo.Conf_Relatorio(entidade, QStringLiteral("03"));
        EXPECT_EQ(documentos.size(), 1u);
        return documentos.empty() ? TReportDocument{} : documentos.front();
    }
    // The sum of the query's one column over the city hall's rows (entity 1, exercise 2026).
    Currency Soma(const QString &sql) {
        // The query passed in has to name its column V; in a UNION ALL the first SELECT gives the
        // name. COALESCE turns the null sum of an empty result into zero, and the CAST fixes the
        // result at two decimals.
        const QVariant v = conn.ExecSQLScalar(QStringLiteral("SELECT CAST(COALESCE(SUM(V), 0) AS NUMERIC(18, 2)) "
                                                             "FROM (") + sql + QStringLiteral(") T"));
        // The value may arrive as a Currency or as another type, in which case its text is parsed.
        if (v.metaType() == QMetaType::fromType<Currency>())
            return v.value<Currency>();
        return Currency::Parse(v.toString()).value_or(Currency());
    }
    // Budget revenue entries of the city hall between two days (all its budget sheets).
    Currency Receita(const char *de, const char *ate) {
        // BETWEEN includes both days. The join uses FICHA together with DB, and EXTRA = 'N' keeps
        // the budget sheets only.
        return Soma(QStringLiteral("SELECT C.VAREC AS V FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA "
                                   "AND R.DB = C.DB WHERE R.EMPRESA = 1 AND R.EXTRA = 'N' "
                                   "AND C.DTLAN BETWEEN '%1' AND '%2'")
                        .arg(QLatin1String(de), QLatin1String(ate)));
    }
    // Budget commitments (with their reinforcements and annulments) of the city hall between two days.
    Currency Empenhado(const char *de, const char *ate) {
        // There is no filter on REFORCO or on the sign of VADEM, so each row enters the sum with
        // the sign it is stored with.
        return Soma(QStringLiteral("SELECT E.VADEM AS V FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                   "AND F.DB = E.DB WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' "
                                   "AND E.DATAE BETWEEN '%1' AND '%2'")
                        .arg(QLatin1String(de), QLatin1String(ate)));
    }

    // Comes before the connection, so that the copied files are deleted after the connection has
    // been destroyed.
    QTemporaryDir bases;
    TFDConnection conn;
    QString entidade;
    TRecordingDialogService::TScope dialogos;
    std::vector<TReportDocument> documentos;
};

// Checks the report against itself first, revenue side against expense side, and then its budget
// sections against the tables.
TEST_F(AnexosDemoTotais, TheBalanceteFinanceiroOfMarchBalancesAndItsBudgetSumsAreTheDatabases) {
    const TReportDocument doc = Rodar<TdmRel_Balancete_GO>();
    // The two sides are separate sub-reports, ppImp for revenue and ppImpDes for expense. In both
    // lists index 0 is the month and index 1 the accumulated figure.
    const QList<Currency> receitas = Totais(doc, "ppImp"), despesas = Totais(doc, "ppImpDes");
    ASSERT_EQ(receitas.size(), 2);
    ASSERT_EQ(despesas.size(), 2);
    // both sides of the month and of the year so far come to one figure
    EXPECT_EQ(receitas.at(0), despesas.at(0)) << "PERÍODO";
    EXPECT_EQ(receitas.at(1), despesas.at(1)) << "ACUMULADO";
    // Without this, two sides that are both zero would pass as balanced.
    EXPECT_GT(receitas.at(0), Currency());
    // the budget sections ("SOMA" of ORÇAMENTÁRIA, the first footer of each side): every budget revenue
    // entry and every budget commitment of the city hall
    QStringList somaReceita, somaDespesa;
    // Collects the "SOMA" footers in print order, so first() is the budget section. The cells
    // after the caption are joined with '|' to keep the month and the accumulated amount in one
    // string.
    for (const auto &b : doc.Bands())
        if (b.Kind == TBandKind::GroupFooter && b.Texts.value(0) == "SOMA")
            (b.ReportName == "ppImp" ? somaReceita : somaDespesa) << b.Texts.mid(1).join('|');
    ASSERT_FALSE(somaReceita.isEmpty());
    ASSERT_FALSE(somaDespesa.isEmpty());
    // Splits such a string back into its amounts: "1.000,00|3.500,00" gives the pair 1000.00 and
    // 3500.00.
    const auto par = [](const QString &t) {
        return std::pair{ValorImpresso(t.section('|', 0, 0)), ValorImpresso(t.section('|', 1, 1))};
    };
    // The parentheses around the pair are needed, because the preprocessor does not treat braces
    // as grouping and would split the macro's arguments at the comma.
    EXPECT_EQ(par(somaReceita.first()),
              (std::pair{Receita("2026-03-01", "2026-03-31"), Receita("2026-01-01", "2026-03-31")}));
    // (a commitment counts up to the month's end, whatever its year: the database holds some of earlier
    // exercises' dates)
    EXPECT_EQ(par(somaDespesa.first()),
              (std::pair{Empenhado("2026-03-01", "2026-03-31"), Empenhado("1900-01-01", "2026-03-31")}));
    // no line without its name
    for (const auto &b : doc.Bands())
        if (b.Kind == TBandKind::Detail && !b.Texts.isEmpty()) {
            // A first cell that begins with a digit or a minus sign would be an amount standing
            // where the name belongs.
            EXPECT_FALSE(b.Texts.first().at(0).isDigit() || b.Texts.first().startsWith('-'))
                << b.Texts.join('|').toStdString();
        }
}

// Runs the annexes one after another and compares the cells of their summary band with queries
// over the same tables. The indexes used below are positions in that band after its caption, so a
// column added to or moved in a report changes them. The size checks catch a changed count before
// an index is used.
TEST_F(AnexosDemoTotais, EachAnnexOfMarchTotalsTheDatabasesRows) {
    const Currency receitaMarco = Receita("2026-03-01", "2026-03-31");
    const Currency receitaAno = Receita("2026-01-01", "2026-03-31");

    // Rendas Locais: the revenue of the local prefixes, compared on the code's digits.
    {
        const QStringList prefixos = TdmRel_Renda_GO::Prefixos(true);
        Currency esperado;
        conn.ForEachRow(QStringLiteral("SELECT R.CODRE, C.VAREC FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA "
                                       "AND R.DB = C.DB WHERE R.EMPRESA = 1 AND R.EXTRA = 'N' "
                                       "AND C.DTLAN BETWEEN '2026-03-01' AND '2026-03-31'"),
                        {}, [](const QList<TDbColumn> &) {},
                        [&](QVector<QVariant> &row) {
                            const QString digitos = row.at(0).toString().remove('.');
                            for (const QString &p : prefixos)
                                if (digitos.startsWith(QString(p).remove('.').remove('%'))) {
                                    esperado += row.at(1).value<Currency>();
                                    // Stops at the first match, so an entry that fits two prefixes
                                    // is added only once.
                                    break;
                                }
                        });
        // Makes sure that the demo has such revenue in March; otherwise a report that totals zero
        // would pass.
        EXPECT_GT(esperado, Currency());
        // Comparing whole lists also checks that the band holds exactly one amount.
        EXPECT_EQ(Totais(Rodar<TdmRel_Renda_GO>()), QList<Currency>{esperado}) << "Rendas Locais";
    }
    // Listagem de Pagamentos: the month's payments of budget sheets and of unpaid balances.
    EXPECT_EQ(Totais(Rodar<TdmRel_Listagem_Pag_GO>()),
              QList<Currency>{Soma("SELECT P.VAPAG AS V FROM VIEWVAPAG P JOIN DESDIS F ON F.FICHA = P.FICHA "
                                   "AND F.DB = P.DB WHERE F.EMPRESA = 1 AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') "
                                   "AND P.DTPAG BETWEEN '2026-03-01' AND '2026-03-31'")})
        << "Listagem de Pagamentos";
    // Pessoal: the month's personnel and payroll commitments.
    EXPECT_EQ(Totais(Rodar<TdmRel_Analitico_Pag_GO>()),
              QList<Currency>{Soma("SELECT E.VADEM AS V FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                   "AND F.DB = E.DB WHERE F.EMPRESA = 1 AND (F.EXTRA = 'N' OR F.BALCO LIKE '3211%') "
                                   "AND (E.CATEC LIKE '3.1%' OR E.FOLHA_CTRL_ID IS NOT NULL) AND E.VADEM > 0 "
                                   "AND E.DATAE BETWEEN '2026-03-01' AND '2026-03-31'")})
        << "Pessoal";
    // Relação de Empenhos: the commitments of the month with their reinforcements of the month, the
    // settled and the unsettled part together.
    {
        const QList<Currency> t = Totais(Rodar<TdmRel_Listagem_Emp_GO>());
        ASSERT_EQ(t.size(), 2);
        // Picks the original commitments: a positive amount and no REFORCO mark. Only the month of
        // the date is tested, so March of any year counts.
        const QString base = QStringLiteral("SELECT B.PKEMP FROM DESPES B JOIN DESDIS F ON F.FICHA = B.FICHA "
                                            "AND F.DB = B.DB WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND "
                                            "B.VADEM > 0 AND B.REFORCO IS NULL AND EXTRACT(MONTH FROM B.DATAE) = 3");
        // The reinforcements are reached through PKEMPA, which points to the original commitment,
        // and have to be dated in March too. UNION ALL is needed because a plain UNION would merge
        // rows with equal amounts and lower the sum.
        EXPECT_EQ(t.at(0) + t.at(1),
                  Soma("SELECT E.VADEM AS V FROM DESPES E WHERE E.PKEMP IN (" + base + ") UNION ALL "
                       "SELECT Z.VADEM FROM DESPES Z WHERE Z.REFORCO = 'S' AND Z.PKEMPA IN (" + base + ") "
                       "AND EXTRACT(MONTH FROM Z.DATAE) = 3"))
            << "Relação de Empenhos";
    }
    // Despesa a Pagar: committed in the month ("NO MÊS") and up to its end ("TOTAL"), paid in the month.
    {
        const QList<Currency> t = Totais(Rodar<TdmRel_Despesa_Pagar_GO>());
        ASSERT_EQ(t.size(), 8);
        const QString base = QStringLiteral("SELECT B.PKEMP FROM DESPES B JOIN DESDIS F ON F.FICHA = B.FICHA "
                                            "AND F.DB = B.DB WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND "
                                            "B.VADEM > 0 AND B.REFORCO IS NULL AND B.DATAE <= '2026-03-31'");
        // DATAE is carried along as a second column so that one set of rows serves two checks: cut
        // at 1 March for the month's figure, and whole for the total.
        const QString comReforcos = "SELECT E.VADEM AS V, E.DATAE FROM DESPES E WHERE E.PKEMP IN (" + base +
                                    ") UNION ALL SELECT Z.VADEM, Z.DATAE FROM DESPES Z WHERE Z.REFORCO = 'S' "
                                    "AND Z.PKEMPA IN (" + base + ") AND Z.DATAE <= '2026-03-31'";
        // Only the lower bound is added here, since both halves of the inner query already stop at
        // 31 March.
        EXPECT_EQ(t.at(0), Soma("SELECT V FROM (" + comReforcos + ") X WHERE X.DATAE >= '2026-03-01'"))
            << "Despesa a Pagar, NO MÊS";
        EXPECT_EQ(t.at(3), Soma(comReforcos)) << "Despesa a Pagar, TOTAL";
        // processed and unprocessed make the total
        EXPECT_EQ(t.at(1) + t.at(2), t.at(3)) << "Despesa a Pagar";
        // There is no lower bound on DTPAG, so payments of earlier months and years count up to 31
        // March.
        EXPECT_EQ(t.at(5), Soma("SELECT S.VAPAG AS V FROM DESSUB S WHERE S.PKEMP IN (" + base +
                                ") AND S.DTPAG <= '2026-03-31'"))
            << "Despesa a Pagar, ACUM.";
    }
    // Cronograma: the realised revenue and settlements of each month up to March, none after it.
    {
        const TReportDocument doc = Rodar<TdmRel_Cronograma_GO>();
        // Revenue is the summary of the main report and expense that of its sub-report "Despesa1",
        // each with eight amounts.
        const QList<Currency> receita = Totais(doc), despesa = Totais(doc, "Despesa1");
        ASSERT_EQ(receita.size(), 8);
        ASSERT_EQ(despesa.size(), 8);
        // (the month of an entry's date is compared, whatever its year)
        for (int m = 1; m <= 3; ++m) {
            // The realised amount of month m stands at index 2 * m - 1: January at 1, February at
            // 3 and March at 5.
            EXPECT_EQ(receita.at(2 * m - 1),
                      Soma(QStringLiteral("SELECT C.VAREC AS V FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA "
                                          "AND R.DB = C.DB WHERE R.EMPRESA = 1 AND R.EXTRA = 'N' "
                                          "AND EXTRACT(MONTH FROM C.DTLAN) = %1")
                               .arg(m)))
                << "Cronograma, receita " << m;
            EXPECT_EQ(despesa.at(2 * m - 1),
                      Soma(QStringLiteral("SELECT L.VADEM AS V FROM VIEWLIQ L JOIN DESPES E ON E.PKEMP = L.PKEMP "
                                          "AND E.DB = L.DB JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                                          "WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' AND EXTRACT(MONTH FROM L.DATAE) = %1")
                               .arg(m)))
                << "Cronograma, despesa " << m;
        }
        // Index 7 is 2 * 4 - 1, the realised amount of April, which has to stay zero in a report
        // run for March.
        EXPECT_EQ(receita.at(7), Currency()) << "April is after the month";
        EXPECT_EQ(despesa.at(7), Currency()) << "April is after the month";
    }
    // Comparativo Despesa: committed in the month and up to it.
    {
        const QList<Currency> t = Totais(Rodar<TdmRel_Comp_Desp_GO>());
        ASSERT_EQ(t.size(), 8);
        // the months of the commitments' dates are compared, whatever their year
        const auto empenhadoMes = [&](const char *comparacao) {
            return Soma(QStringLiteral("SELECT E.VADEM AS V FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA "
                                       "AND F.DB = E.DB WHERE F.EMPRESA = 1 AND F.EXTRA = 'N' "
                                       "AND EXTRACT(MONTH FROM E.DATAE) %1 3")
                            .arg(QLatin1String(comparacao)));
        };
        EXPECT_EQ(t.at(5), empenhadoMes("=")) << "Comparativo Despesa, NO MÊS";
        EXPECT_EQ(t.at(6), empenhadoMes("<=")) << "Comparativo Despesa, ACUMULADO";
        // The balance is checked against the report's own cells: the total at index 4 less the
        // accumulated commitments at index 6.
        EXPECT_EQ(t.at(7), t.at(4) - t.at(6)) << "SALDO = TOTAL - ACUMULADO";
    }
    // Comparativo Receita: collected in the month and up to it.
    {
        const QList<Currency> t = Totais(Rodar<TdmRel_Comp_Rec_GO>());
        ASSERT_EQ(t.size(), 6);
        // Uses the same March sum as the start of this test, so the comparison and the other
        // queries share one definition of budget revenue.
        EXPECT_EQ(t.at(2), receitaMarco) << "Comparativo Receita, NO MÊS";
        EXPECT_EQ(t.at(3), receitaAno) << "Comparativo Receita, ACUMULADA";
    }
    // Restos a Pagar: the inscribed amount is its two parts, and the balance what was neither paid nor
    // cancelled.
    {
        const QList<Currency> t = Totais(Rodar<TdmRel_Restos_Pagar_GO>());
        ASSERT_EQ(t.size(), 7);
        EXPECT_EQ(t.at(0), t.at(1) + t.at(2)) << "Restos a Pagar, INSCRITO";
        // The inscribed amount is what was committed on the 3211 sheets before 2026 less what was
        // paid on them before 2026. Payments enter the union with a minus sign: a commitment of
        // 1000 with 300 paid in 2025 leaves 700.
        EXPECT_EQ(t.at(0),
                  Soma("SELECT E.VADEM AS V FROM DESPES E JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                       "WHERE F.EMPRESA = 1 AND F.EXTRA = 'S' AND F.BALCO LIKE '3211%' AND E.DATAE < '2026-01-01' "
                       "UNION ALL SELECT -S.VAPAG FROM DESSUB S JOIN DESPES E ON E.PKEMP = S.PKEMP AND E.DB = S.DB "
                       "JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB WHERE F.EMPRESA = 1 AND F.EXTRA = 'S' "
                       "AND F.BALCO LIKE '3211%' AND S.DTPAG < '2026-01-01'"))
            << "Restos a Pagar, INSCRITO";
        // Three deductions come off the inscribed amount: 700 less 100, 50 and 50 would leave a
        // balance of 500.
        EXPECT_EQ(t.at(6), t.at(0) - t.at(3) - t.at(4) - t.at(5)) << "Restos a Pagar, SALDO ATUAL";
    }
    // Receitas e Despesas Extras: the month's receipts and apportioned payments of the accounts.
    {
        // Leaves out the 3211 accounts, which the Restos a Pagar check above covers. In SQL a null
        // BALCO does not satisfy NOT LIKE, so accounts without one are left out too.
        const QString contas = QStringLiteral("SELECT X.EXTRA FROM EXTRA X WHERE X.EMPRESA = 1 AND X.BALCO NOT LIKE '3211%'");
        // The expected list holds receipts first and payments second, in the order of the report's
        // summary. It is wrapped in parentheses because the comma between the two sums would
        // otherwise split the macro's arguments.
        EXPECT_EQ(Totais(Rodar<TDMRelDespRecExtra_GO>()),
                  (QList<Currency>{
                      Soma("SELECT C.VAREC AS V FROM RECEIT C JOIN RECDIS R ON R.FICHA = C.FICHA AND R.DB = C.DB "
                           "WHERE R.EMPRESA = 1 AND R.FICHA_EXTRA IN (" + contas + ") "
                           "AND C.DTLAN BETWEEN '2026-03-01' AND '2026-03-31'"),
                      Soma("SELECT P.VALOR AS V FROM RATEIO_PAGAMENTO P JOIN DESPES E ON E.PKEMP = P.PKEMP "
                           "AND E.DB = P.DB JOIN DESDIS F ON F.FICHA = E.FICHA AND F.DB = E.DB "
                           "WHERE F.EMPRESA = 1 AND F.FICHA_EXTRA IN (" + contas + ") "
                           "AND P.DTLAN BETWEEN '2026-03-01' AND '2026-03-31'")}))
            << "Receitas e Despesas Extras";
    }
}

// A page of an annex never holds its closing totals alone: the last lines go with them.
TEST_F(AnexosDemoTotais, NoPageOfAnAnnexHoldsOnlyItsTotals) {
    // Rodar is a template chosen by the module type, so each annex is wrapped in a function to let
    // one loop run them all by name.
    const std::vector<std::pair<const char *, std::function<TReportDocument()>>> anexos = {
        {"Rendas Locais", [&] { return Rodar<TdmRel_Renda_GO>(); }},
        {"Listagem de Pagamentos", [&] { return Rodar<TdmRel_Listagem_Pag_GO>(); }},
        {"Listagem de Pessoal", [&] { return Rodar<TdmRel_Analitico_Pag_GO>(); }},
        {"Balancete Financeiro", [&] { return Rodar<TdmRel_Balancete_GO>(); }},
        {"Relação de Empenhos", [&] { return Rodar<TdmRel_Listagem_Emp_GO>(); }},
        {"Despesas a Pagar", [&] { return Rodar<TdmRel_Despesa_Pagar_GO>(); }},
        {"Cronograma", [&] { return Rodar<TdmRel_Cronograma_GO>(); }},
        {"Comparativo da Despesa", [&] { return Rodar<TdmRel_Comp_Desp_GO>(); }},
        {"Comparativo da Receita", [&] { return Rodar<TdmRel_Comp_Rec_GO>(); }},
        {"Restos a Pagar", [&] { return Rodar<TdmRel_Restos_Pagar_GO>(); }},
        {"Receitas e Despesas Extras", [&] { return Rodar<TDMRelDespRecExtra_GO>(); }},
    };
    int paginas = 0;
    for (const auto &[nome, rodar] : anexos) {
        // Adds the annex's name to a failure inside the loop, which otherwise would show only the
        // page number.
        SCOPED_TRACE(nome);
        const TReportDocument doc = rodar();
        paginas += doc.PageCount();
        for (const TReportPage &p : doc.Pages) {
            bool linhas = false, totais = false;
            for (const TReportBandRecord &b : p.Bands) {
                // A detail line, group header or title counts as content, and so does any band of
                // a sub-report, its footers included. A page that ends a sub-report therefore
                // passes.
                linhas = linhas || b.Kind == TBandKind::Detail || b.Kind == TBandKind::GroupHeader ||
                         b.Kind == TBandKind::Title || b.SubReport;
                // Only summaries and group footers of the main report count as totals here, so a
                // page with neither kind of band passes as well.
                totais = totais || (!b.SubReport && (b.Kind == TBandKind::Summary ||
                                                     b.Kind == TBandKind::GroupFooter));
            }
            // The page number comes from the element's position in the vector, so p has to stay a
            // reference: for the third page the difference is 2, plus 1 gives 3. A copy would have
            // an address outside the vector.
            EXPECT_FALSE(totais && !linhas) << "a page with totals only: page " << (&p - doc.Pages.data()) + 1
                                            << " of " << doc.PageCount();
        }
    }
    // Eleven annexes of one page each would give 11. A higher sum proves that at least one page
    // break was really put to the test.
    EXPECT_GT(paginas, 11); // some annex runs past its first page
}

} // namespace
