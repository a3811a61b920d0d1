/*
 * Builds the monthly schedule from three queries (revenue, revenue deductions, expenditure), each
 * row holding twelve budgeted and twelve realised amounts. Conf_Relatorio copies those rows into
 * two temporary tables, mixes in fixed title rows and orders both tables by the numeric key TP.
 * Secao then lays out four months at a time over the same two tables, with expenditure as a
 * subreport under the revenue total. SQL aliases, table fields and report columns are matched by
 * name, ORC_ or REA_ plus a month suffix. The first section must exist before the others are
 * appended to it.
 */
#include "registers/annex/RelCronograma.h"

#include "foundation/db/SqlText.h"

#include <functional>

namespace {

const QString kMoedaCronograma = QStringLiteral("#,0.00;-#,0.00");
const char *const kColunasPrevisao[] = {"VJANEIRO",  "VFEVEREIRO", "VMARCO",    "VABRIL",
                                        "VMAIO",     "VJUNHO",     "VJULHO",    "VAGOSTO",
                                        "VSETEMBRO", "VOUTUBRO",   "VNOVEMBRO", "VDEZEMBRO"};
const char *const kNomesMes[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                 "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
const char *const kSufixosSecao[] = {"AteAbril", "AteAgosto", "AteDezembro"};

// The realised amount of month m, zero for months after the chosen one.
QString Realizado(int m, const QString &soma) {
    // With month 3 chosen, the March column tests 3 >= 3 and takes the sum, while the May column
    // tests 3 >= 5 and gives 0. COALESCE turns a month without entries into 0. The sum's text goes
    // in last, so its LIKE patterns are not scanned for placeholders.
    return QStringLiteral("CASE WHEN CAST(:MES AS INTEGER) >= %1 THEN COALESCE((%2), 0) ELSE 0 END")
        .arg(m)
        .arg(soma);
}

// TP, the titles and the 24 month amounts of the rows of `origem` (aliased T); the month's budget and
// realised sums come from the two functions.
QString ComMeses(const std::function<QString(int)> &previsao, const std::function<QString(int)> &realizado,
                 const QString &origem) {
    // Each month adds two correlated subqueries, so the source must supply TP and the two names
    // and also whatever the functions read through T, such as PREFIXO or CATEGORIA and GRUPO. The
    // two-value arg calls fill %1 and %2 in one pass, which leaves text inside the sums alone.
    QStringList colunas;
    for (int m = 1; m <= 12; ++m) {
        const QString s = TdmRel_Cronograma_GO::SufixosMes().at(m - 1);
        colunas
            << QStringLiteral("CAST(COALESCE((%1), 0) AS NUMERIC(18, 4)) AS ORC_%2").arg(previsao(m), s)
            << QStringLiteral("CAST(%1 AS NUMERIC(18, 4)) AS REA_%2").arg(Realizado(m, realizado(m)), s);
    }
    return QStringLiteral("SELECT T.TP, T.NOMEGRUPO, T.NOMESUBGRUPO, ") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM (") + origem + QStringLiteral(") T ORDER BY T.TP");
}

} // namespace

QStringList TdmRel_Cronograma_GO::SufixosMes() {
    return {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
}

void TdmRel_Cronograma_GO::CriarTabela(TClientDataSet &t, const QString &nome, int tamanhoNome) {
    // Closing the table and clearing its definitions lets a later run build it again without
    // repeated fields. CreateDataSet comes last because it works from those definitions.
    t.Close();
    t.SetName(nome);
    t.FieldDefs().clear();
    t.AddFieldDef(QStringLiteral("TP"), TFieldType::ftInteger);
    t.AddFieldDef(QStringLiteral("NOMEGRUPO"), TFieldType::ftString, tamanhoNome);
    for (const QString &s : SufixosMes()) {
        t.AddFieldDef(QStringLiteral("ORC_") + s, TFieldType::ftCurrency);
        t.AddFieldDef(QStringLiteral("REA_") + s, TFieldType::ftCurrency);
    }
    t.CreateDataSet();
}

// Adds a title row with a key and a name and leaves the 24 amounts unset. The name is not cut
// here, so it has to fit the field: DESPESA ORCAMENTÁRIA fills exactly the 20 characters of the
// expenditure table.
void TdmRel_Cronograma_GO::IncluirCabecalho(TClientDataSet &t, int tp, const QString &nome) {
    t.Append();
    t.FieldByName(QStringLiteral("TP")).SetAsInteger(tp);
    t.FieldByName(QStringLiteral("NOMEGRUPO")).SetAsString(nome);
    t.Post();
}

void TdmRel_Cronograma_GO::CopiarLinhasCronograma(TClientDataSet &destino, TClientDataSet &origem) {
    // The name's capacity is read from the target's own definitions, so one copy routine serves
    // the 200-character revenue table and the 20-character expenditure table. A target without
    // that definition gives 0, which means no cut.
    const int tamanho = [&] {
        for (const TFieldDef &d : destino.FieldDefs())
            if (d.Name.compare(QStringLiteral("NOMEGRUPO"), Qt::CaseInsensitive) == 0)
                return d.Size;
        return 0;
    }();
    // Callers move the source to its first row beforehand; an empty source adds nothing, and a
    // filled one is left at its end.
    for (; !origem.Eof(); origem.Next()) {
        destino.Append();
        destino.FieldByName(QStringLiteral("TP")).SetValue(origem.FieldByName(QStringLiteral("TP")).Value());
        // The subgroup name becomes the printed title. The source's NOMEGRUPO is not copied,
        // because the group lines are the fixed rows added by IncluirCabecalho.
        QString nome = origem.FieldByName(QStringLiteral("NOMESUBGRUPO")).AsString();
        if (tamanho > 0)
            nome = nome.left(tamanho);
        destino.FieldByName(QStringLiteral("NOMEGRUPO")).SetAsString(nome);
        for (const QString &s : SufixosMes())
            for (const QString &c : {QStringLiteral("ORC_") + s, QStringLiteral("REA_") + s})
                destino.FieldByName(c).SetAsCurrency(origem.FieldByName(c).AsCurrency());
        destino.Post();
    }
}

// The two variants differ in which RECDIS codes make rows, digits starting with 95 or not, and in
// how the budget is matched. PREREC has no entity test of its own: its rows count only through a
// RECDIS code of :EMPRESA.
QString TdmRel_Cronograma_GO::SqlReceita(bool deducoes) {
    const bool pcasp = UsaEstruturaPCASP2018();
    // Program constants, never user input.
    const QString sufixoTitulo = pcasp ? QStringLiteral("00.00.0.0.00") : QStringLiteral("00.00.00.00");
    // The suffixes complete a shortened code to the pointed form looked up in RECTAB. Title 11
    // becomes 1100.00.0.0.00 with the 2018 structure and 1100.00.00.00 otherwise; category 1
    // becomes 1000.00.0.0.00 or 1000.00.00.00. These joins compare RECTAB's code with its points,
    // so their positions matter.
    const QString sufixoCategoria = pcasp ? QStringLiteral("000.00.0.0.00") : QStringLiteral("000.00.00.00");
    const auto previsaoMes = [&](int m) {
        QString previsao =
            QStringLiteral("SELECT SUM(P.%1) FROM PREREC P WHERE ").arg(kColunasPrevisao[m - 1]);
        // Deduction rows have prefix 95 but their budget sits under codes starting with 917, so
        // the prefix cannot link them. The sum takes the 917 codes of each DB where the entity has
        // a 95 code. EXISTS, unlike a join, does not multiply amounts when several codes match.
        if (deducoes)
            previsao +=
                QStringLiteral("REPLACE(P.CODRE, '.', '') LIKE '917%' AND EXISTS (SELECT 1 FROM RECDIS X "
                               "WHERE X.DB = P.DB AND X.EMPRESA = :EMPRESA AND X.EXTRA = 'N' "
                               "AND REPLACE(X.CODRE, '.', '') LIKE '95%')");
        else
            previsao += QStringLiteral("REPLACE(P.CODRE, '.', '') LIKE T.PREFIXO || '%' AND EXISTS (SELECT 1 FROM RECDIS X "
                                       "WHERE X.DB = P.DB AND X.CODRE = P.CODRE AND X.EMPRESA = :EMPRESA "
                                       "AND X.EXTRA = 'N')");
        return previsao + FiltroDB(QStringLiteral("P"));
    };
    // A receipt reaches its revenue code through FICHA and DB in RECDIS, and DTLAN decides its
    // month. The '%' in the pattern is no placeholder for arg, since no digit follows it.
    const auto realizadoMes = [&](int m) {
        return QStringLiteral(
                   "SELECT SUM(C.VAREC) FROM RECEIT C JOIN RECDIS B ON B.DB = C.DB AND B.FICHA = C.FICHA "
                   "WHERE B.EXTRA = 'N' AND B.EMPRESA = :EMPRESA AND REPLACE(B.CODRE, '.', '') LIKE T.PREFIXO || '%' "
                   "AND EXTRACT(MONTH FROM C.DTLAN) = %1")
                   .arg(m) +
               FiltroDB(QStringLiteral("C"));
    };
    // DISTINCT folds the codes under a title into one row: 1112.04 and 1113.03 both give prefix 11
    // and key 11, which sorts between the title rows 10 and 20. The left joins keep a title that
    // has no name in RECTAB.
    return ComMeses(
        previsaoMes, realizadoMes,
        QStringLiteral(
            // the two-digit title of a code is read from its digits, whatever points it is kept with
            // (a prefix that is no number has no key, and the schedule still prints)
            "SELECT DISTINCT SUBSTRING(REPLACE(A.CODRE, '.', '') FROM 1 FOR 2) AS PREFIXO, ") +
            SqlInteiroDoTexto(QStringLiteral("SUBSTRING(REPLACE(A.CODRE, '.', '') FROM 1 FOR 2)")) +
            QStringLiteral(" AS TP, "
            "CAST(G.NOMRE AS VARCHAR(200)) AS NOMEGRUPO, CAST(S.NOMRE AS VARCHAR(200)) AS NOMESUBGRUPO "
            "FROM RECDIS A "
            "LEFT JOIN RECTAB S ON S.DB = A.DB AND S.CODRE = SUBSTRING(REPLACE(A.CODRE, '.', '') FROM 1 FOR 2) || '") +
            sufixoTitulo +
            QStringLiteral(
                "' LEFT JOIN RECTAB G ON G.DB = A.DB AND G.CODRE = SUBSTRING(A.CODRE FROM 1 FOR 1) || '") +
            sufixoCategoria +
            // a deduction is known by its digits too, whatever points its code is kept with
            QStringLiteral("' WHERE A.EXTRA = 'N' AND A.EMPRESA = :EMPRESA AND REPLACE(A.CODRE, '.', '') ") +
            (deducoes ? QStringLiteral("LIKE '95%'") : QStringLiteral("NOT LIKE '95%'")) +
            FiltroDB(QStringLiteral("A")));
}

// Budget and realised amounts are paired by CATEGORIA and GRUPO. CRODES is matched on them
// directly, while a liquidation gets them through its commitment and that commitment's DESDIS row,
// hence the two joins.
QString TdmRel_Cronograma_GO::SqlDespesa() {
    const auto previsaoMes = [&](int m) {
        return QStringLiteral("SELECT SUM(P.%1) FROM CRODES P WHERE P.CATEGORIA = T.CATEGORIA "
                              "AND P.GRUPO = T.GRUPO AND P.EMPRESA = :EMPRESA")
                   .arg(kColunasPrevisao[m - 1]) +
               FiltroDB(QStringLiteral("P"));
    };
    const auto realizadoMes = [&](int m) {
        return QStringLiteral(
                   "SELECT SUM(L.VADEM) FROM VIEWLIQ L JOIN DESPES E ON E.DB = L.DB AND E.PKEMP = L.PKEMP "
                   "JOIN DESDIS D ON D.DB = E.DB AND D.FICHA = E.FICHA WHERE D.CATEGORIA = T.CATEGORIA "
                   "AND D.GRUPO = T.GRUPO AND D.EMPRESA = :EMPRESA AND EXTRACT(MONTH FROM L.DATAE) = %1")
                   .arg(m) +
               FiltroDB(QStringLiteral("L"));
    };
    return ComMeses(
        previsaoMes, realizadoMes,
        QStringLiteral(
            // one row per category and group: the name tables only title it, so a name entered twice
            // there never doubles the row and its amounts (a category and group that are no number have
            // no key, and the schedule still prints)
            "SELECT K.CATEGORIA, K.GRUPO, ") +
        SqlInteiroDoTexto(QStringLiteral("K.CATEGORIA || K.GRUPO")) +
        QStringLiteral(
            " AS TP, "
            "(SELECT FIRST 1 CAST(C.NOME AS VARCHAR(200)) FROM TABCATEGORIA C "
            "WHERE C.DB = K.DB AND C.CATEGORIA = K.CATEGORIA) AS NOMEGRUPO, "
            "(SELECT FIRST 1 CAST(G.NOME AS VARCHAR(200)) FROM TABGRUPO G "
            "WHERE G.DB = K.DB AND G.CATEGORIA = K.CATEGORIA AND G.GRUPO = K.GRUPO) AS NOMESUBGRUPO "
            "FROM (SELECT DISTINCT A.DB, A.CATEGORIA, A.GRUPO FROM DESDIS A "
            "WHERE A.EXTRA = 'N' AND A.EMPRESA = :EMPRESA") +
            FiltroDB(QStringLiteral("A")) + QStringLiteral(") K"));
}

std::shared_ptr<TReportElementGroup> TdmRel_Cronograma_GO::ConfigurarAssinaturasCronograma(int secao,
                                                                                           double largura) {
    // The block starts 20 mm down the band, clear of the totals that end at 5.5 mm, and the suffix
    // tells the three sections' blocks apart.
    return FDMAssinaturas->ConfigurarAssinaturas(QPointF(0, 20), largura,
                                                 QString::fromLatin1(kSufixosSecao[secao]));
}

std::shared_ptr<TReport> TdmRel_Cronograma_GO::Secao(int secao, const QString &Entidade,
                                                     const QString &FiltroMes) {
    const QString titulo = QStringLiteral("CRONOGRAMA MENSAL DE DESEMBOLSO ");
    std::shared_ptr<TReport> r;
    if (secao == 0) {
        // The module's own report is the first section.
        TReport &primeiro = NovoRelatorio(titulo, false, QPageSize::A4, QPageLayout::Landscape);
        // The empty deleter keeps this pointer from owning the module's report. An ordinary one
        // would destroy it when the list of sections is cleared.
        r = std::shared_ptr<TReport>(&primeiro, [](TReport *) {});
    } else {
        r = std::make_shared<TReport>(QStringLiteral("Secao%1").arg(secao + 1));
        r->SetPageSize(QPageSize::A4);
        r->SetOrientation(QPageLayout::Landscape);
        const TCabecalho c = Cabecalho(*r, titulo);
        // The section number keeps these label names distinct among the reports that are joined.
        // This method fills header texts for sections 1 and 2 only.
        c.Entidade->SetName(QStringLiteral("PpEntidade%1").arg(secao));
        c.Mes->SetName(QStringLiteral("PpMes%1").arg(secao));
        c.Entidade->SetText(Entidade);
        c.Mes->SetText(TextoMes(FiltroMes));
    }
    // Each section gets its own two pipelines over the same tables, so the sections differ in the
    // month columns they show and not in their rows.
    m_ppRec[secao] = TReportDataSetPipeline::New(QStringLiteral("ppRec%1").arg(secao), &CdsTempRec);
    m_ppDesp[secao] = TReportDataSetPipeline::New(QStringLiteral("ppDesp%1").arg(secao), &CdsTempDesp);
    r->SetPipeline(m_ppRec[secao]);
    const double w = r->PageWidthMm();
    const double wTitulo = 45, wValor = (w - wTitulo) / 8;
    QStringList campos;
    // Section 1 runs m from 4 to 7, giving ORC_MAI, REA_MAI and so on to REA_AGO. This alternation
    // must match the ORÇADA and REALIZADA captions, which are placed by position.
    for (int m = secao * 4; m < secao * 4 + 4; ++m)
        campos << QStringLiteral("ORC_") + SufixosMes().at(m) << QStringLiteral("REA_") + SufixosMes().at(m);

    TReportBand &cab = r->ColumnHeader(10);
    cab.Add(std::make_shared<TReportStaticText>(QRectF(0, 2.5, wTitulo, 5), QStringLiteral("TÍTULOS")))
        .SetBold(true)
        .SetFontSize(7);
    for (int i = 0; i < 4; ++i) {
        const double x = wTitulo + 2 * i * wValor;
        cab.Add(std::make_shared<TReportStaticText>(QRectF(x, 0.5, 2 * wValor, 4),
                                                    QString::fromUtf8(kNomesMes[secao * 4 + i])))
            .SetBold(true)
            .SetFontSize(7)
            .SetAlignment(Qt::AlignCenter);
        cab.Add(std::make_shared<TReportStaticText>(QRectF(x, 5, wValor, 4), QStringLiteral("ORÇADA")))
            .SetBold(true)
            .SetFontSize(6.5)
            .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cab.Add(std::make_shared<TReportStaticText>(QRectF(x + wValor, 5, wValor, 4),
                                                    QStringLiteral("REALIZADA")))
            .SetBold(true)
            .SetFontSize(6.5)
            .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 9.5, w, 0)));

    // Detail and "TOTAL:" over one of the two tables.
    const auto linhas = [&](TReport &alvo, const std::shared_ptr<TReportDataSetPipeline> &pipe,
                            const QString &prefixo) -> TReportBand & {
        TReportBand &d = alvo.Detail(4);
        d.Add(std::make_shared<TReportFieldText>(QRectF(0, 0, wTitulo, 4), pipe, QStringLiteral("NOMEGRUPO")))
            .SetFontSize(6.5);
        for (int i = 0; i < campos.size(); ++i)
            d.Add(std::make_shared<TReportFieldText>(QRectF(wTitulo + i * wValor, 0, wValor - 0.5, 4), pipe,
                                                     campos.at(i), kMoedaCronograma))
                .SetFontSize(6.5)
                .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TReportBand &s = alvo.Summary(6);
        s.Add(std::make_shared<TReportLine>(QRectF(0, 0.3, w, 0)));
        s.Add(std::make_shared<TReportStaticText>(QRectF(0, 1, wTitulo, 4.5), QStringLiteral("TOTAL:")))
            .SetBold(true)
            .SetFontSize(7);
        for (int i = 0; i < campos.size(); ++i) {
            // The prefix separates the revenue and expenditure variables, as in recORC_JAN and
            // despORC_JAN. The total simply adds the rows, so deductions enter it with the sign
            // they are stored with.
            auto v = alvo.AddSum(prefixo + campos.at(i), campos.at(i));
            s.Add(
                 std::make_shared<TReportVariableText>(QRectF(wTitulo + i * wValor, 1, wValor - 0.5, 4.5), v))
                .SetBold(true)
                .SetFontSize(6.5)
                .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        return s;
    };
    TReportBand &resumo = linhas(*r, m_ppRec[secao], QStringLiteral("rec"));
    auto despesa = std::make_shared<TReport>(QStringLiteral("Despesa%1").arg(secao + 1), m_ppDesp[secao]);
    TReportBand &resumoDespesa = linhas(*despesa, m_ppDesp[secao], QStringLiteral("desp"));
    // The signatures close the section as one block.
    resumoDespesa.SetHeight(26).SetKeepTogether(true);
    resumoDespesa.Add(ConfigurarAssinaturasCronograma(secao, w));
    // Hung from the revenue summary, expenditure follows the revenue total, and its own summary
    // with the signatures ends the section.
    resumo.AddSubReport(despesa);
    return r;
}

void TdmRel_Cronograma_GO::Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) {
    const QVariantMap params = ParametrosMes(Entidade, FiltroMes);

    CriarTabela(CdsTempRec, QStringLiteral("CdsTempRec"), 200);
    Abrir(cdsReceita, SqlReceita(false), params);
    IncluirCabecalho(CdsTempRec, 1, QStringLiteral("RECEITA ORCAMENTÁRIA"));
    IncluirCabecalho(CdsTempRec, 10, QStringLiteral("RECEITAS CORRENTE"));
    IncluirCabecalho(CdsTempRec, 20, QStringLiteral("RECEITAS DE CAPITAL"));
    cdsReceita.First();
    CopiarLinhasCronograma(CdsTempRec, cdsReceita);
    // Deductions share the revenue table: their key 95 puts them below the title row 90 and after
    // titles such as 11 or 24.
    Abrir(cdsFundeb, SqlReceita(true), params);
    IncluirCabecalho(CdsTempRec, 90, QStringLiteral("DEDUÇÕES"));
    cdsFundeb.First();
    CopiarLinhasCronograma(CdsTempRec, cdsFundeb);

    CriarTabela(CdsTempDesp, QStringLiteral("CdsTempDesp"), 20);
    Abrir(cdsDespesa, SqlDespesa(), params);
    IncluirCabecalho(CdsTempDesp, 1, QStringLiteral("DESPESA ORCAMENTÁRIA"));
    IncluirCabecalho(CdsTempDesp, 10, QStringLiteral("DESPESA CORRENTE"));
    IncluirCabecalho(CdsTempDesp, 20, QStringLiteral("DESPESAS DE CAPITAL"));
    cdsDespesa.First();
    CopiarLinhasCronograma(CdsTempDesp, cdsDespesa);

    // Headers and rows mixed by the key; a header goes ahead of rows of the same key.
    CdsTempRec.SetIndexFieldNames(QStringLiteral("TP"));
    CdsTempDesp.SetIndexFieldNames(QStringLiteral("TP"));

    // The member keeps the appended reports alive through Imprimir; clearing it first drops the
    // sections of an earlier run.
    m_secoes.clear();
    for (int s = 0; s < 3; ++s)
        m_secoes.push_back(Secao(s, Entidade, FiltroMes));
    // Section 0 is the report being appended to, so the loop starts at 1 and adds the later months
    // in order.
    for (int s = 1; s < 3; ++s)
        Relatorio().AppendReport(m_secoes[s]);
    PrepararCabecalho(Entidade, FiltroMes);
    Imprimir();
}
