/*
 * Builds the SQL and the page layout of two comparative reports, budgeted against realised revenue
 * and budgeted against committed expenditure. Each report class supplies a query and a list of
 * groups and columns, and both layouts are drawn by the shared MontarGrupos. Detail rows stay
 * hidden: the rows only feed sums, which print in the innermost group's header, in some group
 * footers and in the grand total. The link between query and layout is by column name and by row
 * order, so a renamed alias or a changed ORDER BY must be matched in the group list.
 */
#include "registers/annex/RelComparativos.h"

namespace {

// Two sections, for positive and negative amounts. Zero has no section of its own and uses the
// first, so it prints as a number and not as a blank.
const QString kMoedaComparativos = QStringLiteral("#,0.00;-#,0.00");
const double kLarguraValorMm = 20; // width of one amount column

} // namespace

// xTexto runs parallel to captionsTexto and captionsValores to valores, so each pair of lists must
// have the same length. The entries of valores are both the dataset fields to sum and the order of
// the amount columns, which share equally the width from xValores to the right edge.
void TDMRelatorioComparativoGO::MontarGrupos(TReport &r,
                                             const QList<std::pair<QString, QString>> &captionsTexto,
                                             const QList<double> &xTexto, const QStringList &valores,
                                             const QStringList &captionsValores, double xValores,
                                             const QList<TGrupo> &grupos, const QString &rotuloGeral) {
    const double w = r.PageWidthMm();
    const double wValor = (w - xValores) / valores.size();
    TReportBand &cab = r.ColumnHeader(6);
    for (int i = 0; i < captionsTexto.size(); ++i) {
        const double x = xTexto.at(i);
        // A text column ends where the next one starts, and the last ends at xValores. With the
        // revenue positions 0, 26, 46 and amounts from 128, the columns are 26, 20 and 82 mm wide.
        const double fim = i + 1 < xTexto.size() ? xTexto.at(i + 1) : xValores;
        cab.Add(std::make_shared<TReportStaticText>(QRectF(x, 0.5, fim - x, 5), captionsTexto.at(i).first))
            .SetBold(true)
            .SetFontSize(7);
    }
    // Right-aligned captions and amounts end short of the next column, so neighbours never touch.
    const double folga = 1;
    for (int i = 0; i < valores.size(); ++i)
        cab.Add(std::make_shared<TReportStaticText>(QRectF(xValores + i * wValor, 0.5, wValor - folga, 5),
                                                    captionsValores.at(i)))
            .SetBold(true)
            .SetFontSize(6.5)
            .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cab.Add(std::make_shared<TReportLine>(QRectF(0, 5.8, w, 0)));

    // Adds one sum per amount column to a band. A level above 0 restarts the sum with that group;
    // level 0 runs over the whole report. The prefix keeps the variable names apart when one level
    // has sums in both header and footer, e.g. "c6MES" and "r6MES". The flag adiante is set for
    // headers, which print before the rows of their group have been added up.
    const auto somas = [&](TReportBand &b, int nivel, bool adiante, const QString &prefixo) {
        for (int i = 0; i < valores.size(); ++i) {
            auto v = nivel > 0
                         ? r.AddSum(prefixo + valores.at(i), valores.at(i), TReportVarReset::Group, nivel)
                         : r.AddSum(prefixo + valores.at(i), valores.at(i));
            b.Add(std::make_shared<TReportVariableText>(QRectF(xValores + i * wValor, 0, wValor - folga, 4),
                                                        v, kMoedaComparativos, adiante))
                .SetFontSize(6.5);
        }
    };
    // All groups are created before any is laid out, in list order, so the first entry is the
    // outermost and becomes level 1. The query must sort by the same fields in the same order, or
    // a group would break several times and print partial sums.
    for (const TGrupo &g : grupos)
        r.AddGroup(g.Campo, g.Campo);
    for (int n = 0; n < grupos.size(); ++n) {
        const TGrupo &g = grupos.at(n);
        const int nivel = n + 1;
        TReportGroup &grupo = r.Group(nivel);
        TReportBand &h = grupo.Header(4);
        // A group without header fields still takes part in the grouping but prints no header
        // line. Its footer is decided separately below.
        if (g.Cabecalho.isEmpty()) {
            h.SetVisible(false);
        } else {
            // Title lines are bold; a line that also carries amounts is set in normal weight.
            for (const TTexto &t : g.Cabecalho)
                h.Add(std::make_shared<TReportFieldText>(QRectF(t.X, 0, t.Largura, 4), ppRelatorio, t.Campo,
                                                         t.Formato))
                    .SetFontSize(6.5)
                    .SetBold(!g.SomasNoCabecalho);
            if (g.SomasNoCabecalho)
                somas(h, nivel, true, QStringLiteral("c%1").arg(nivel));
        }
        // The label goes in the first text column and the name runs from the second up to the
        // amounts, so a group with a footer label needs at least two entries in xTexto.
        if (!g.RotuloRodape.isEmpty()) {
            TReportBand &f = grupo.Footer(4.5);
            f.Add(std::make_shared<TReportStaticText>(
                      QRectF(xTexto.first(), 0, xTexto.at(1) - xTexto.first(), 4), g.RotuloRodape))
                .SetBold(true)
                .SetFontSize(6.5);
            f.Add(std::make_shared<TReportFieldText>(QRectF(xTexto.at(1), 0, xValores - xTexto.at(1), 4),
                                                     ppRelatorio, g.NomeRodape))
                .SetBold(true)
                .SetFontSize(6.5);
            somas(f, nivel, false, QStringLiteral("r%1").arg(nivel));
        }
    }
    // Only the group lines print.
    r.Detail(4).SetVisible(false);

    TReportBand &s = r.Summary(6);
    s.SetKeepTogether(true);
    s.Add(std::make_shared<TReportLine>(QRectF(0, 0.3, w, 0)));
    s.Add(std::make_shared<TReportStaticText>(QRectF(0, 1, xValores, 4.5), rotuloGeral))
        .SetBold(true)
        .SetFontSize(7);
    // The sums helper places its elements at the top of a band. They are built in a temporary band
    // and moved down 1 mm, to clear the rule at 0.3 and line up with the label. The elements are
    // shared pointers, so they outlive the temporary band.
    TReportBand tmp(TBandKind::Summary, 0);
    somas(tmp, 0, false, QStringLiteral("geral"));
    for (const auto &e : tmp.Elements()) {
        e->SetRect(e->Rect().translated(0, 1));
        s.Add(e);
    }
    s.Add(FDMAssinaturas->ConfigurarAssinaturas(QPointF(0, 22), w));
}

// ---- Receita

QString TdmRel_Comp_Rec_GO::SqlRelatorio() {
    // the amounts read as exact decimals, also from a database whose procedure returns doubles, so
    // the report's sums never pass through a double
    QStringList campos{QStringLiteral("N.FICHA")};
    // Gives N.N1 to N.N11 and then N.NOME1 to N.NOME11, the code and name of each level. The
    // layout groups on levels 1 to 5 and 7.
    for (const char *nivel : {"N", "NOME"})
        for (int n = 1; n <= 11; ++n)
            campos << QStringLiteral("N.%1%2").arg(QString::fromLatin1(nivel)).arg(n);
    // Each cast keeps the original column name as its alias, because the layout finds the amounts
    // by these names.
    for (const char *v : {"ORCADA_INICIAL", "ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"})
        campos << QStringLiteral("CAST(N.%1 AS NUMERIC(18, 2)) AS %1").arg(QString::fromLatin1(v));
    campos << QStringLiteral("N.DB");
    // Concatenation with a null gives null in SQL, hence the COALESCE on each part of FONTE: parts
    // '1', '00' and '000' give '100.000', and three nulls give '.'. The LIKE '%' test lets every
    // non-null CODRE through and drops null ones. FiltroDB is appended straight after a condition,
    // so its text has to bring its own AND. The sort follows the layout's groups, with FICHA last.
    return QStringLiteral("SELECT ") + campos.join(QStringLiteral(", ")) +
           QStringLiteral(
               ", R.EMPRESA, CAST(COALESCE(R.FONGRUPO, '') || COALESCE(R.FONCODIGO, '') || "
               "'.' || COALESCE(R.VINCODIGO, '') AS VARCHAR(20)) AS FONTE "
               "FROM RECEITA_NIVEL(:INICIO, :FIM) N "
               "JOIN RECDIS R ON R.DB = N.DB AND R.FICHA = N.FICHA "
               "WHERE R.FICHA > 0 AND R.CODRE LIKE '%' AND R.EMPRESA = :EMPRESA") +
           FiltroDB(QStringLiteral("R")) +
           QStringLiteral(" ORDER BY N.N1, N.N2, N.N3, N.N4, N.N5, N.N7, N.FICHA");
}

void TdmRel_Comp_Rec_GO::MontarLayout(TReport &r) {
    const double xFonte = 26, xNome = 46, xValores = 128;
    // Every printed level uses the same three columns: code, source and name.
    const auto cabecalho = [&](const QString &n, const QString &nome) {
        return QList<TTexto>{{n, 0, xFonte, {}},
                             {QStringLiteral("FONTE"), xFonte, xNome - xFonte, {}},
                             {nome, xNome, xValores - xNome, {}}};
    };
    QList<TGrupo> grupos;
    for (int n : {1, 2, 3, 4, 5, 7}) {
        const QString campo = QStringLiteral("N%1").arg(n), nome = QStringLiteral("NOME%1").arg(n);
        // Level 4 gets no header and, having no footer either, only takes part in the grouping.
        // Level 7 is the innermost group and the one whose header carries the amounts, so records
        // sharing all the level codes are added into one line.
        TGrupo g{campo, n == 4 ? QList<TTexto>{} : cabecalho(campo, nome), n == 7, {}, {}};
        // Only the three outer levels close with a total line.
        if (n <= 3) {
            g.RotuloRodape = QStringLiteral("TOTAL -");
            g.NomeRodape = nome;
        }
        grupos << g;
    }
    MontarGrupos(r,
                 {{QStringLiteral("CODIGO"), {}},
                  {QStringLiteral("FONTE"), {}},
                  {QStringLiteral("ESPECIFICAÇÃO"), {}}},
                 {0, xFonte, xNome},
                 {QStringLiteral("ORCADA_INICIAL"), QStringLiteral("ORCADA_ATUAL"), QStringLiteral("MES"),
                  QStringLiteral("ATUAL"), QStringLiteral("DIF_MAIS"), QStringLiteral("DIF_MENOS")},
                 {QStringLiteral("ORÇADO"), QStringLiteral("ATUALIZADO"), QStringLiteral("NO MÊS"),
                  QStringLiteral("ACUMULADA"), QStringLiteral("PARA MAIS"), QStringLiteral("PARA MENOS")},
                 xValores, grupos, QStringLiteral("TOTAL GERAL DA RECEITA "));
}

// ---- Despesa

QString TdmRel_Comp_Desp_GO::SqlRelatorio() {
    // Looks up a name as a scalar subquery. FIRST 1 keeps it to one row, since several would be an
    // error, and a code with no match gives a null name while the expenditure row stays. The match
    // on DB keeps the lookup within the row's own database.
    const auto nome = [](const QString &tabela, const QString &cond) {
        return QStringLiteral(
                   "(SELECT FIRST 1 CAST(T.NOME AS VARCHAR(250)) FROM %1 T WHERE T.DB = A.DB AND %2)")
            .arg(tabela, cond);
    };
    // Sums the changes to a budget line from January up to the month :MES. The extra condition is
    // appended directly after the parameter, so it must begin with a space. A line without changes
    // gives 0, which keeps the arithmetic built on it from turning null.
    const auto alteracoes = [](const QString &cond) {
        return QStringLiteral(
                   "COALESCE((SELECT SUM(X.VALOR) FROM DESALD X WHERE X.DB = A.DB AND X.FICHA = A.FICHA "
                   "AND EXTRACT(MONTH FROM X.DTLAN) <= :MES%1), 0)")
            .arg(cond);
    };
    // The operator picks the period: "=" gives the commitments of the month alone, "<=" those
    // accumulated up to it.
    const auto empenhos = [](const QString &op) {
        return QStringLiteral(
                   "COALESCE((SELECT SUM(E.VADEM) FROM DESPES E WHERE E.DB = A.DB AND E.FICHA = A.FICHA "
                   "AND EXTRACT(MONTH FROM E.DATAE) %1 :MES), 0)")
            .arg(op);
    };
    const QString positivas = alteracoes(QStringLiteral(" AND X.VALOR > 0"));
    // Initial budget plus all changes, positive and negative. With 1000 budgeted, changes of +200
    // and -50 and 400 committed so far, TOTAL is 1150, REDUCOES shows 50 with its sign turned, and
    // SALDO is 1150 - 400 = 750.
    const QString total = QStringLiteral("COALESCE(A.DOTAC, 0) + ") + alteracoes({});
    return QStringLiteral("SELECT A.EMPRESA, ") + nome("TABEMPRESA", "T.EMPRESA = A.EMPRESA") +
           " AS NOMEEMPRESA, A.PODER, " + nome("TABPODER", "T.PODER = A.PODER") + " AS NOMEPODER, A.ORGAO, " +
           nome("TABORGAO", "T.PODER = A.PODER AND T.ORGAO = A.ORGAO") + " AS NOMEORGAO, A.UNIDADE, " +
           nome("TABUNIDADE", "T.PODER = A.PODER AND T.ORGAO = A.ORGAO AND T.UNIDADE = A.UNIDADE") +
           " AS NOMEUNIDADE, A.FUNCAO, " + nome("TABFUNCAO", "T.FUNCAO = A.FUNCAO") +
           " AS NOMEFUNCAO, A.SUBFUNCAO, " + nome("TABSUBFUNCAO", "T.SUBFUNCAO = A.SUBFUNCAO") +
           " AS NOMESUBFUNCAO, A.PROGRAMA, " + nome("TABPROGRAMA", "T.PROGRAMA = A.PROGRAMA") +
           " AS NOMEPROGRAMA, A.PROJATIV, " + nome("TABPROJATIV", "T.PROJATIV = A.PROJATIV") +
           " AS NOMEPROJATIV, A.FICHA, " +
           QStringLiteral(
               "CAST(A.CATEGORIA || '.' || A.GRUPO || '.' || A.MODALIDADE || '.' || A.ELEMENTO || ' ' || "
               "(CASE WHEN A.VINGRUPO = '999' THEN '000' ELSE A.VINGRUPO END) AS VARCHAR(30)) AS CODIGO, ") +
           nome("TABELEMENTO", "T.ELEMENTO = A.ELEMENTO") +
           QStringLiteral(
               " AS NOMECATEC, CASE WHEN A.VINGRUPO = '999' THEN '000' ELSE A.VINGRUPO END AS VINGRUPO, "
               "CAST(COALESCE(A.DOTAC, 0) AS NUMERIC(14,2)) AS ORCADO, "
               "CAST(CASE WHEN A.CREDITO = 'OR' OR A.DOTAC > 0 THEN ") +
           positivas +
           QStringLiteral(" ELSE 0 END AS NUMERIC(14,2)) AS SUPL_TRANSP, "
                          "CAST(CASE WHEN A.CREDITO IN ('ES', 'EX') THEN ") +
           positivas + QStringLiteral(" ELSE 0 END AS NUMERIC(14,2)) AS CRED_ESPECIAL, CAST(-") +
           alteracoes(QStringLiteral(" AND X.VALOR < 0")) +
           QStringLiteral(" AS NUMERIC(14,2)) AS REDUCOES, CAST(") + total +
           QStringLiteral(" AS NUMERIC(14,2)) AS TOTAL, CAST(") + empenhos(QStringLiteral("=")) +
           QStringLiteral(" AS NUMERIC(14,2)) AS MES, CAST(") + empenhos(QStringLiteral("<=")) +
           QStringLiteral(" AS NUMERIC(14,2)) AS ACUMULADO, CAST(") + total + QStringLiteral(" - ") +
           empenhos(QStringLiteral("<=")) +
           QStringLiteral(" AS NUMERIC(14,2)) AS SALDO "
                          "FROM DESDIS A WHERE A.EXTRA = 'N' AND A.EMPRESA = :EMPRESA") +
           FiltroDB(QStringLiteral("A")) +
           // The report groups on these keys: rows of a group must come together.
           QStringLiteral(
               " ORDER BY A.EMPRESA, A.PODER, A.ORGAO, A.UNIDADE, A.FUNCAO, A.SUBFUNCAO, A.PROGRAMA, "
               "A.PROJATIV, 18, A.FICHA");
}

void TdmRel_Comp_Desp_GO::MontarLayout(TReport &r) {
    // The eight amount columns take 8 * 20 = 160 mm, so they start at 103.5. MontarGrupos works
    // out the width again from the page, and it comes to 20 mm only when the page width is 263.5.
    const double xNome = 45, xValores = 263.5 - 8 * kLarguraValorMm;
    const auto codigoENome = [&](const QString &codigo, const QString &nome) {
        return QList<TTexto>{{codigo, 0, xNome, {}}, {nome, xNome, xValores - xNome, {}}};
    };
    // PODER and ORGAO print nothing but must stay in the list: a UNIDADE code is unique only
    // within them, as its name lookup shows, so equal codes of two bodies would otherwise run
    // together. CODIGO is the innermost group and prints the amounts, so budget lines with the
    // same CODIGO under one PROJATIV are summed into a single line. FICHA is padded to four
    // digits, 37 as 0037.
    const QList<TGrupo> grupos{
        {QStringLiteral("EMPRESA"), codigoENome(QStringLiteral("EMPRESA"), QStringLiteral("NOMEEMPRESA"))},
        {QStringLiteral("PODER"), {}},
        {QStringLiteral("ORGAO"), {}},
        {QStringLiteral("UNIDADE"), codigoENome(QStringLiteral("UNIDADE"), QStringLiteral("NOMEUNIDADE")),
         false, QStringLiteral("TOTAL -"), QStringLiteral("NOMEUNIDADE")},
        {QStringLiteral("FUNCAO"), codigoENome(QStringLiteral("FUNCAO"), QStringLiteral("NOMEFUNCAO"))},
        {QStringLiteral("SUBFUNCAO"),
         codigoENome(QStringLiteral("SUBFUNCAO"), QStringLiteral("NOMESUBFUNCAO"))},
        {QStringLiteral("PROGRAMA"), codigoENome(QStringLiteral("PROGRAMA"), QStringLiteral("NOMEPROGRAMA"))},
        {QStringLiteral("PROJATIV"), codigoENome(QStringLiteral("PROJATIV"), QStringLiteral("NOMEPROJATIV")),
         false, QStringLiteral("SOMA -"), QStringLiteral("NOMEPROJATIV")},
        {QStringLiteral("CODIGO"),
         {{QStringLiteral("FICHA"), 0, 10, QStringLiteral("0000")},
          {QStringLiteral("CODIGO"), 10, xNome - 10, {}},
          {QStringLiteral("NOMECATEC"), xNome, xValores - xNome, {}}},
         true}};
    // The field names and the captions are matched by position, so a column must be added, moved
    // or removed in both lists, and the count of 8 used for xValores has to follow.
    MontarGrupos(r, {{QStringLiteral("CODIGO"), {}}, {QStringLiteral("DESCRIÇÃO"), {}}}, {0, xNome},
                 {QStringLiteral("ORCADO"), QStringLiteral("SUPL_TRANSP"), QStringLiteral("CRED_ESPECIAL"),
                  QStringLiteral("REDUCOES"), QStringLiteral("TOTAL"), QStringLiteral("MES"),
                  QStringLiteral("ACUMULADO"), QStringLiteral("SALDO")},
                 {QStringLiteral("ORÇADO"), QStringLiteral("SUPL/TRANSP"), QStringLiteral("CRÉD.ESPEC."),
                  QStringLiteral("REDUÇÕES"), QStringLiteral("TOTAL"), QStringLiteral("NO MÊS"),
                  QStringLiteral("ACUMULADO"), QStringLiteral("SALDO")},
                 xValores, grupos, QStringLiteral("TOTAL GERAL"));
}
