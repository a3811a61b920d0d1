/*
 * Builds and prints an annex report: a base class binds query parameters, draws the page header
 * and caches the client data, and a listing class turns one query into columns, sums and
 * signatures. A listing request has a fixed order: NovoRelatorio creates the report and keeps
 * plain pointers to its header texts, PrepararCabecalho fills them, the query is opened,
 * MontarLayout adds the bands, and Imprimir opens the logo and prints. The exercise year and the
 * client record are read once per module and then reused, so a module keeps the values of its
 * first read.
 */
#include "registers/annex/RelatorioAnexo.h"

#include "foundation/utils/Rotinas.h"

#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_vivos{0};
// mm: a 7-point line centred in a 4.5 mm row begins this far below the row's top
constexpr double kRecuoMemo = 0.8;
} // namespace

// A null conexao falls back to the main data module's connection. The pointer is shared with the
// signature module and the logo query and is not deleted here, so the connection must outlive the
// module. The logo query is only wired up at this point; RelatorioBeforePrint opens it.
TDMRelatorioAnexoGO::TDMRelatorioAnexoGO(QObject *parent, TFDConnection *conexao)
    : QObject(parent), m_conexao(conexao ? conexao : &DM().Conexao) {
    ++g_vivos;
    FDMAssinaturas = std::make_unique<TDMAssinaturaRelatorios>(nullptr, m_conexao);
    qrLogo.SetName(QStringLiteral("qrLogo"));
    qrLogo.SetConnection(m_conexao);
    ppLogo = TReportDataSetPipeline::New(QStringLiteral("Logotipo"), &qrLogo);
}

TDMRelatorioAnexoGO::~TDMRelatorioAnexoGO() {
    // The report holds the signature block supplied by FDMAssinaturas and draws its logo through
    // ppLogo, so it goes first, while both still exist. Members of derived classes, such as
    // cdsRelatorio, are already destroyed when this body runs.
    m_relatorio.reset();
    FDMAssinaturas.reset();
    --g_vivos;
}

int TDMRelatorioAnexoGO::Vivos() {
    return g_vivos;
}

// "01 - CAMARA" gives "01", leading zero kept, and a bare "12" gives "12". Text whose front part
// is not a whole number gives "".
QString TDMRelatorioAnexoGO::CodigoEntidade(const QString &Entidade) {
    const QString t = Entidade.trimmed();
    const int p = t.indexOf(QStringLiteral(" - "));
    const QString codigo = (p < 0 ? t : t.left(p)).trimmed();
    bool ok = false;
    codigo.toInt(&ok);
    return ok ? codigo : QString();
}

TCadCli &TDMRelatorioAnexoGO::CadCli() {
    // The flag is set only after the load returns, so a load that throws is tried again on the
    // next call. Exercicio follows the same pattern.
    if (!m_cadCliLido) {
        m_cadCli.Carregar(Conexao());
        m_cadCliLido = true;
    }
    return m_cadCli;
}

QString TDMRelatorioAnexoGO::Exercicio() {
    if (!m_exercicioLido) {
        m_exercicio = Conexao()
                          .ExecSQLScalar(QStringLiteral("SELECT FIRST 1 MEXER FROM CADCLI ORDER BY DB"))
                          .toString()
                          .trimmed();
        m_exercicioLido = true;
    }
    return m_exercicio;
}

bool TDMRelatorioAnexoGO::UsaEstruturaPCASP2018() {
    // Three sources in order: the injected function, the program's rules object, then the local
    // rule below.
    if (m_usaPCASP2018)
        return m_usaPCASP2018();
    // The leading :: selects the free function; without it this member would call itself
    // endlessly.
    if (TDM::Instance() && TDM::Instance()->PCASP_OBJ)
        return ::UsaEstruturaPCASP2018();
    // Without the program's rules object (a module run on its own connection): the same rule, from
    // 2018 on except 2018 for Tocantins.
    const int ano = Exercicio().toInt();
    // The state matters only in 2018: GO in 2018 gives true, TO in 2018 gives false, TO in 2019
    // gives true. An exercise that is not a number converts to 0 and gives false.
    const QString uf = CadCli().FEstado.trimmed().toUpper();
    return !(ano < 2018 || (ano == 2018 && uf == QStringLiteral("TO")));
}

QString TDMRelatorioAnexoGO::MascaraReceita() {
    // An injected structure rule also bypasses the program's mask, so that the mask always matches
    // the structure the injected function reports.
    if (TDM::Instance() && TDM::Instance()->PCASP_OBJ && !m_usaPCASP2018)
        return TDM::Instance()->PCASP_OBJ->MascaraReceita();
    return UsaEstruturaPCASP2018() ? QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_")
                                   : QStringLiteral("0000\\.00\\.00\\.00;1;_");
}

// Walks the mask and takes one digit of the code for each 0 or 9. A short code stops early without
// a trailing point: "111250" with "0000\.00\.0\.0\.00" gives "1112.50".
QString TDMRelatorioAnexoGO::CodigoNaMascara(const QString &codigo, const QString &mascara) {
    const QString t = codigo.trimmed();
    if (t.isEmpty() || std::any_of(t.cbegin(), t.cend(), [](QChar c) { return !c.isDigit(); }))
        return t;
    // The mask proper ends at its first unescaped ';' (what follows are its options).
    QString out;
    int usados = 0;
    for (int i = 0; i < mascara.size(); ++i) {
        QChar m = mascara.at(i);
        if (m == QLatin1Char(';'))
            break;
        // A backslash makes the next character literal, so even an escaped 0 or 9 is copied and
        // takes no digit of the code.
        const bool literal = m == QLatin1Char('\\') && i + 1 < mascara.size();
        if (literal)
            m = mascara.at(++i);
        if (!literal && (m == QLatin1Char('0') || m == QLatin1Char('9'))) {
            if (usados == t.size())
                break;
            out += t.at(usados++);
        } else if (usados < t.size()) {
            out += m; // a point only between digits
        }
    }
    // Digits left over mean the mask is too short: with ten places, a code of twelve digits comes
    // back unmasked instead of losing its last two.
    return usados == t.size() ? out : t;
}

QString TDMRelatorioAnexoGO::FiltroDB(const QString &alias) {
    // Must test the same condition as Parametros: a statement that names :DB needs the value bound
    // there, and without the filter there is nothing to bind.
    if (CadCli().DB() < 0)
        return {};
    return QStringLiteral(" AND %1.DB = :DB").arg(alias);
}

QVariantMap TDMRelatorioAnexoGO::Parametros(const QVariantMap &p) {
    // DB is inserted after the caller's values, so it replaces a DB entry the caller may have
    // passed.
    QVariantMap out = p;
    if (CadCli().DB() >= 0)
        out.insert(QStringLiteral("DB"), CadCli().DB());
    return out;
}

// Starts afresh on each call, closing the query and clearing its parameters, so one query object
// can serve several requests. A query that already has a connection keeps it; otherwise it gets
// the module's.
void TDMRelatorioAnexoGO::Abrir(TFDQuery &q, const QString &sql, const QVariantMap &params) {
    q.Close();
    if (!q.Connection())
        q.SetConnection(m_conexao);
    q.SetSQL(sql);
    q.Params().clear();
    const QVariantMap todos = Parametros(params);
    for (auto it = todos.cbegin(); it != todos.cend(); ++it)
        // Only the parameters the statement names are handed over.
        if (sql.contains(QLatin1Char(':') + it.key(), Qt::CaseInsensitive))
            q.ParamByName(it.key(), it.value());
    q.Open();
}

QVariant TDMRelatorioAnexoGO::Escalar(const QString &sql, const QVariantMap &params) {
    TFDQuery q;
    Abrir(q, sql, params);
    // No row gives an invalid QVariant, so callers can tell it from a stored value.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

Currency TDMRelatorioAnexoGO::EscalarMoeda(const QString &sql, const QVariantMap &params) {
    TFDQuery q;
    Abrir(q, sql, params);
    return q.IsEmpty() ? Currency() : q.Fields(0).AsCurrency();
}

QString TDMRelatorioAnexoGO::TextoMes(const QString &FiltroMes) {
    return NomeMes(FiltroMes) + QStringLiteral(" de ") + Exercicio();
}

// Call it after NovoRelatorio. Before that the header pointers are null and the texts are skipped,
// or, on a later request, they still belong to the former report.
void TDMRelatorioAnexoGO::PrepararCabecalho(const QString &Entidade, const QString &FiltroMes) {
    const QString codigo = CodigoEntidade(Entidade);
    FDMAssinaturas->GetAssinaturasEntidades();
    FDMAssinaturas->FiltrarEntidade(codigo);
    if (ppEntidade)
        ppEntidade->SetText(Entidade);
    if (ppMes)
        ppMes->SetText(TextoMes(FiltroMes));
}

TReport &TDMRelatorioAnexoGO::NovoRelatorio(const QString &titulo, bool dataHoraNoLugarDaPagina,
                                            QPageSize::PageSizeId papel,
                                            QPageLayout::Orientation orientacao) {
    // These pointers belong to the report about to be replaced, so they are dropped before it is
    // destroyed. References from an earlier NovoRelatorio or Relatorio() call end here too.
    m_logos.clear();
    m_relatorio = std::make_unique<TReport>(QStringLiteral("Relatorio"));
    TReport &r = *m_relatorio;
    r.SetPageSize(papel);
    r.SetOrientation(orientacao);
    // Letter is 215.9 mm wide; less 7.95 mm on each side, that leaves 200 mm.
    if (papel == QPageSize::Letter)
        r.SetMargins(7.95, 10, 7.95, 10); // two 100 mm columns across the page
    r.SetCaption(titulo.trimmed());
    // no text of an annex runs into its neighbour's column
    r.SetCutTextsToWidth(true);
    r.SetFileName(QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                      .filePath(QStringLiteral("Report.pdf")));
    const TCabecalho c = Cabecalho(r, titulo, dataHoraNoLugarDaPagina);
    ppEntidade = c.Entidade;
    ppMes = c.Mes;
    ppTitulo = c.Titulo;
    lblEstado = c.Estado;
    ppDBImage2 = c.Logo;
    return r;
}

TDMRelatorioAnexoGO::TCabecalho TDMRelatorioAnexoGO::Cabecalho(TReport &r, const QString &titulo,
                                                               bool dataHoraNoLugarDaPagina) {
    // The pointers collected in c are valid only as long as r lives, since the objects belong to
    // its header band.
    TCabecalho c;
    const double w = r.PageWidthMm();
    TReportBand &h = r.PageHeader(27);
    auto logo = std::make_shared<TReportImage>(QRectF(0, 0, 22, 22), ppLogo, QStringLiteral("LOGO"));
    logo->SetName(QStringLiteral("ppDBImage2"));
    // Hidden until RelatorioBeforePrint has opened the logo query. Each header built here adds its
    // image to m_logos, so the headers of further sections are shown as well.
    logo->SetVisible(false);
    c.Logo = logo.get();
    m_logos.push_back(logo.get());
    h.Add(logo);
    auto estado =
        std::make_shared<TReportStaticText>(QRectF(25, 0, w - 50, 5), QStringLiteral("ESTADO DE GOIÁS "));
    estado->SetBold(true).SetFontSize(9).SetAlignment(Qt::AlignCenter);
    estado->SetName(QStringLiteral("lblEstado"));
    c.Estado = estado.get();
    h.Add(estado);
    auto tit = std::make_shared<TReportStaticText>(QRectF(25, 5.5, w - 50, 5), titulo);
    tit->SetBold(true).SetFontSize(10).SetAlignment(Qt::AlignCenter);
    c.Titulo = tit.get();
    h.Add(tit);
    h.Add(std::make_shared<TReportStaticText>(QRectF(25, 12, 18, 4.5), QStringLiteral("Entidade:")))
        .SetBold(true);
    auto ent = std::make_shared<TReportStaticText>(QRectF(43, 12, w - 68, 4.5), QString());
    ent->SetName(QStringLiteral("ppEntidade"));
    c.Entidade = ent.get();
    h.Add(ent);
    h.Add(std::make_shared<TReportStaticText>(QRectF(25, 17, 18, 4.5), QStringLiteral("Mês:"))).SetBold(true);
    auto mes = std::make_shared<TReportStaticText>(QRectF(43, 17, 60, 4.5), QString());
    mes->SetName(QStringLiteral("ppMes"));
    c.Mes = mes.get();
    h.Add(mes);
    auto pagina = std::make_shared<TReportSystemText>(
        QRectF(w - 40, 0, 40, 4.5),
        dataHoraNoLugarDaPagina ? TReportSystemKind::PrintDateTime : TReportSystemKind::PageNofM);
    pagina->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pagina->SetFontSize(7);
    h.Add(pagina);
    h.Add(std::make_shared<TReportLine>(QRectF(0, 26, w, 0), 0.3));
    return c;
}

QVariantMap TDMRelatorioAnexoGO::ParametrosMes(const QString &Entidade, const QString &FiltroMes) {
    const int ano = Exercicio().toInt();
    const int mes = FiltroMes.toInt();
    // The first of the month is the base for FIM: in February of a leap year, 29 - 1 = 28 days are
    // added and FIM is the 29th. Adding the full month length would reach the next month.
    const QDate inicio(ano, mes, 1);
    // An entity text without a code binds EMPRESA as 0, because an empty string converts to 0.
    return {{QStringLiteral("EMPRESA"), CodigoEntidade(Entidade).toInt()},
            {QStringLiteral("MES"), mes},
            {QStringLiteral("ANO"), ano},
            {QStringLiteral("INICIO_ANO"), QDate(ano, 1, 1)},
            {QStringLiteral("INICIO"), inicio},
            {QStringLiteral("FIM"), inicio.addDays(inicio.daysInMonth() - 1)}};
}

void TDMRelatorioAnexoGO::RelatorioBeforePrint() {
    // The constant condition lets the filter, which begins with AND, be appended whether it is
    // empty or not.
    Abrir(qrLogo, QStringLiteral("SELECT * FROM LOGO WHERE 1 = 1") + FiltroDB(QStringLiteral("LOGO")), {});
    for (TReportImage *logo : m_logos)
        logo->SetVisible(true);
}

// Needs a report made by NovoRelatorio; the logo has to be open before Print draws the header.
void TDMRelatorioAnexoGO::Imprimir() {
    RelatorioBeforePrint();
    m_relatorio->Print();
}

// ---- listings

void TDMRelatorioListagemGO::Conf_Relatorio(const QString &Entidade, const QString &FiltroMes) {
    cdsRelatorio.SetName(QStringLiteral("cdsRelatorio"));
    ppRelatorio = TReportDataSetPipeline::New(QStringLiteral("ppRelatorio"), &cdsRelatorio);
    TReport &r = NovoRelatorio(Titulo(), DataHoraNoLugarDaPagina(), Papel(), Orientacao());
    r.SetPipeline(ppRelatorio);
    PrepararCabecalho(Entidade, FiltroMes);
    // Opened before DepoisDeAbrir and MontarLayout, so overrides of both can rely on the result.
    // All the month's values are offered, and Abrir picks by name.
    Abrir(cdsRelatorio, SqlRelatorio(), ParametrosMes(Entidade, FiltroMes));
    DepoisDeAbrir();
    MontarLayout(r);
    Imprimir();
}

// Places columns from left to right at the running sum of their widths, in mm. Each box is 1 mm
// narrower than its column to leave a gap: widths 20 and 30 give boxes 0 to 19 and 20 to 49.
// Widths are used as given, so their sum must fit the page, and each name in camposSoma must be
// the Campo of a column.
void TDMRelatorioListagemGO::MontarColunas(TReport &r, const QList<TColuna> &colunas,
                                           const QString &rotuloTotal, const QStringList &camposSoma,
                                           const QStringList &declaracao) {
    const double w = r.PageWidthMm();
    const bool comGrupos =
        std::any_of(colunas.cbegin(), colunas.cend(), [](const TColuna &c) { return !c.Grupo.isEmpty(); });
    const double yTitulo = comGrupos ? 5 : 0.5;
    // Captions wider than their column take more lines: the band and its rule go down with the longest.
    QFont fonteTitulo;
    // The same font measures the captions here and prints them below; if the two differed, the
    // line count would no longer fit the text.
    fonteTitulo.setPointSizeF(6.5);
    fonteTitulo.setBold(true);
    int linhasTitulo = 1;
    for (const TColuna &c : colunas)
        linhasTitulo = std::max(linhasTitulo, ReportWrappedLineCount(c.Titulo, fonteTitulo, c.Largura - 1));
    // With three lines of 3 mm this is 9.5 mm; without groups the rule then lies at 10.3 mm in a
    // band of 10.5 mm.
    const double alturaTitulo = std::max(5.0, linhasTitulo * ReportLineHeightMm(fonteTitulo) + 0.5);
    TReportBand &cab = r.ColumnHeader(yTitulo + alturaTitulo + 0.5);
    TReportBand &det = r.Detail(4.5);
    // Keys are upper case so that sums find their column whatever the case. If two columns share a
    // field, the later one's place is kept.
    QHash<QString, QRectF> posicao;
    QHash<QString, Qt::Alignment> alinhamento;
    double x = 0;
    for (int i = 0; i < colunas.size(); ++i) {
        const TColuna &c = colunas.at(i);
        // Only the first column of a run draws the group caption, as wide as the whole run. With
        // widths 20, 25, 25 and the last two grouped, it starts at 20, is 50 wide, and its rule
        // runs from 21 to 69.
        if (!c.Grupo.isEmpty() && (i == 0 || colunas.at(i - 1).Grupo != c.Grupo)) {
            double largura = 0;
            for (int j = i; j < colunas.size() && colunas.at(j).Grupo == c.Grupo; ++j)
                largura += colunas.at(j).Largura;
            cab.Add(std::make_shared<TReportStaticText>(QRectF(x, 0.5, largura, 4), c.Grupo))
                .SetBold(true)
                .SetFontSize(7)
                .SetAlignment(Qt::AlignCenter);
            cab.Add(std::make_shared<TReportLine>(QRectF(x + 1, 4.6, largura - 2, 0)));
        }
        // A caption wider than its column goes on to a second line instead of into the next column.
        auto t = std::make_shared<TReportStaticText>(QRectF(x, yTitulo, c.Largura - 1, alturaTitulo), c.Titulo);
        t->SetFont(fonteTitulo).SetAlignment(c.Alinhamento);
        t->SetWordWrap(true);
        cab.Add(t);
        const QRectF rect(x, 0, c.Largura - 1, 4.5);
        posicao.insert(c.Campo.toUpper(), rect);
        alinhamento.insert(c.Campo.toUpper(), c.Alinhamento);
        // The values of a memo column use neither Formato, Formatador nor Alinhamento; those apply
        // to the one-line branch.
        if (c.Memo) {
            // A memo starts at its top: its first line is set down to where the one-line texts of
            // the row stand, clear of the rule above the first row.
            auto m = std::make_shared<TReportMemo>(rect.adjusted(0, kRecuoMemo, 0, 0), ppRelatorio, c.Campo);
            m->SetFontSize(7);
            det.Add(m);
        } else {
            auto f = std::make_shared<TReportFieldText>(rect, ppRelatorio, c.Campo, c.Formato);
            f->SetFontSize(7).SetAlignment(c.Alinhamento);
            if (c.Formatador)
                f->SetFormatter(c.Formatador);
            det.Add(f);
        }
        x += c.Largura;
    }
    cab.Add(std::make_shared<TReportLine>(QRectF(0, yTitulo + alturaTitulo + 0.3, w, 0)));

    TReportBand &sum = r.Summary(6);
    sum.SetKeepTogether(true);
    sum.Add(std::make_shared<TReportLine>(QRectF(0, 0.3, w, 0)));
    double xRotulo = 0;
    // The caption is 38 mm wide and starts 40 mm left of the first sum, leaving a 2 mm gap: a sum
    // at 120 puts it at 80 to 118. It follows the first name in camposSoma, so list the leftmost
    // column first.
    if (!camposSoma.isEmpty())
        xRotulo = std::max(0.0, posicao.value(camposSoma.first().toUpper()).left() - 40);
    sum.Add(std::make_shared<TReportStaticText>(QRectF(xRotulo, 1, 38, 4.5), rotuloTotal))
        .SetBold(true)
        .SetFontSize(8)
        .SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const QString &campo : camposSoma) {
        auto v = r.AddSum(QStringLiteral("soma") + campo, campo);
        // the sums stand under their column's amounts, in the rows' size so the largest still fits
        sum.Add(std::make_shared<TReportVariableText>(posicao.value(campo.toUpper()).translated(0, 1), v))
            .SetBold(true)
            .SetFontSize(7)
            .SetAlignment(alinhamento.value(campo.toUpper(), Qt::AlignRight | Qt::AlignVCenter));
    }
    // Declaration lines start below the sums and are 4.5 mm apart. Two lines stand at 8 and 12.5,
    // leave y at 17 and put the signatures at 31; with none, the signatures stand at 22.
    double y = 8;
    for (const QString &linha : declaracao) {
        sum.Add(std::make_shared<TReportMemo>(QRectF(0, y, w, 4), linha)).SetFontSize(7);
        y += 4.5;
    }
    // Room for the signatures to be signed above their lines.
    sum.Add(FDMAssinaturas->ConfigurarAssinaturas(QPointF(0, y + 14), w));
}
