/*
 * Keeps the fixed tables and conversions behind the send framework's choice boxes and carries one
 * validation error between memory, report text and a dataset. A layout's enum ordinal is its index
 * in the 2019 table, so names, siglas and the lookup back from a name all rest on that order. The
 * list fillers reject a null list, then clear it and refill it. For errors, one field table drives
 * the dataset definition, which has to be in place before records are saved to or loaded from it.
 */
#include "court/client/sendframework/ColareEnvioModelos.h"

#include "platform/Errors.h"

namespace {
// An entry's position in the table is its enum ordinal; nothing else links the two, so a new
// layout goes at the same place in both.
struct TLayout2019 {
    const char *Sigla;
    const char *Nome;
};
// Ordinal order, "Nenhum" first.
const TLayout2019 kLayouts2019[] = {{"Nenhum", "Nenhum"},
                                    {"LICITACAOFASE1", "Licitação Fase 1"},
                                    {"LICITACAOFASE2", "Licitação Fase 2"},
                                    {"DISPENSA_INEXIG", "Dispensa e inexigibilidade"},
                                    {"REG_LICITACAO", "Regulamentação dos procedimentos licitatórios"},
                                    {"CONTRATO_INI", "Contrato inicial"},
                                    {"CONTRATO_ADT", "Contrato aditivo"},
                                    {"CONTRATO_RESC", "Contrato Rescisão"},
                                    {"SITUACAO_PROCED", "Situação Procedimento"},
                                    {"ADESAO_REG_PREC", "Adesão a Registro de Preços"},
                                    {"RETIFICAHOMOLOG", "Solicitação de Retificação de Envio Homologado"}};
// Kept by hand and must equal the number of table entries: a larger value reads past the array, a
// smaller one makes the last layouts fall back to their number.
constexpr int kQtdLayouts2019 = 11;

// A list not made is the caller's argument error.
void Exigir(const QStringList *lista, const char *nome) {
    // Runs before the callers touch the list, so a null pointer raises an exception that names the
    // argument instead of being dereferenced.
    if (!lista)
        throw EArgumentException(QString::fromLatin1(nome) + QStringLiteral(" não foi inicializado."));
}

const char *const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
} // namespace

QString TColareLayoutsLicitacoes2019Helper::Descricao(TColareLayoutsLicitacoes2019 l) {
    const int i = ToInteger(l);
    // The range check covers values cast from plain integers: 5 gives "Contrato inicial", while 12
    // gives "12". Names carry accents and are read as UTF-8; the siglas are plain ASCII.
    return i >= 0 && i < kQtdLayouts2019 ? QString::fromUtf8(kLayouts2019[i].Nome) : QString::number(i);
}

QString TColareLayoutsLicitacoes2019Helper::Sigla(TColareLayoutsLicitacoes2019 l) {
    const int i = ToInteger(l);
    return i >= 0 && i < kQtdLayouts2019 ? QString::fromLatin1(kLayouts2019[i].Sigla) : QString::number(i);
}

TColareLayout &TColareLayoutLicitacoes2019::GetLayoutsNome(QStringList *Layouts) {
    Exigir(Layouts, "Layouts");
    Layouts->clear();
    // Starting at 1 skips "Nenhum", so list index 0 holds ordinal 1: an index in this list is the
    // ordinal minus one.
    for (int i = 1; i < kQtdLayouts2019; ++i)
        *Layouts << QString::fromUtf8(kLayouts2019[i].Nome);
    return *this;
}

TColareLayout &TColareLayoutLicitacoes2019::GetLayoutsSiglas(QStringList *Siglas) {
    Exigir(Siglas, "Siglas");
    Siglas->clear();
    for (int i = 1; i < kQtdLayouts2019; ++i)
        *Siglas << QString::fromLatin1(kLayouts2019[i].Sigla);
    return *this;
}

TColareLayout &TColareLayoutLicitacoes2019::GetLayoutsNomeESiglas(QStringList *Layouts, QStringList *Siglas) {
    // Both lists are filled in the same ordinal order, so equal indexes describe the same layout.
    // The names go first: a null Siglas raises when Layouts has already been refilled.
    GetLayoutsNome(Layouts);
    return GetLayoutsSiglas(Siglas);
}

TColareLayoutsLicitacoes2019 TColareLayoutLicitacoes2019::LayoutNomeToSigla(const QString &Nome) const {
    // Compares display names, not siglas: "contrato inicial" gives CONTRATO_INI, but the text
    // "CONTRATO_INI" gives Nenhum.
    for (int i = 0; i < kQtdLayouts2019; ++i)
        if (QString::fromUtf8(kLayouts2019[i].Nome).compare(Nome, Qt::CaseInsensitive) == 0)
            return static_cast<TColareLayoutsLicitacoes2019>(i);
    return TColareLayoutsLicitacoes2019::Nenhum;
}

bool TColareLayoutLicitacoes2019::LayoutPossuiDocumentos(TColareLayoutsLicitacoes2019 Layout) const {
    const int i = TColareLayoutsLicitacoes2019Helper::ToInteger(Layout);
    // Ordinals 1 to 9 pass; a layout added after 10 counts as having no documents until this bound
    // is changed.
    return i >= 1 && i <= 9;
}

void TColareLayoutsUtils::CarregarLayouts(QStringList *Layouts, const TSetColareLayouts &NaoIncluir) {
    Exigir(Layouts, "Layouts");
    Layouts->clear();
    // Starts at 0, so Nenhum is listed unless the caller excludes it. RecDesCovid19 is the upper
    // bound here and in LayoutDeDescricao; a kind with a higher ordinal would be neither listed
    // nor found.
    for (int i = 0; i <= static_cast<int>(TColareLayouts::RecDesCovid19); ++i) {
        const auto l = static_cast<TColareLayouts>(i);
        // An exclusion shifts the items after it, so an index in the list is not the ordinal;
        // LayoutDeDescricao gets the kind back from the text.
        if (!NaoIncluir.count(l))
            *Layouts << TColareLayoutsHelper::Descricao(l);
    }
}

TColareLayouts TColareLayoutsUtils::LayoutDeDescricao(const QString &texto) {
    // The match is exact, including case, and the lowest ordinal wins if two kinds share a text.
    for (int i = 0; i <= static_cast<int>(TColareLayouts::RecDesCovid19); ++i)
        if (TColareLayoutsHelper::Descricao(static_cast<TColareLayouts>(i)) == texto)
            return static_cast<TColareLayouts>(i);
    return TColareLayouts::Nenhum;
}

void TMesesUtils::CarregarMeses(QStringList *Items, bool PrimeiroVazio) {
    Exigir(Items, "Items");
    Items->clear();
    if (PrimeiroVazio)
        *Items << QString();
    // Month 3 becomes "03 - Março": padded to two digits, with the name taken from the zero-based
    // table at m - 1.
    for (int m = 1; m <= 12; ++m)
        *Items << QStringLiteral("%1 - %2").arg(m, 2, 10, QChar('0')).arg(QString::fromUtf8(kMeses[m - 1]));
}

// Four integers and five strings follow one another, so swapped arguments still compile; keep to
// the order SPC, SLP, month, year, then code, record, description, message, solution.
TColareErroValidacao::TColareErroValidacao(TColareTipoErroValidacao Tipo, TColareNivelErroValidacao Nivel,
                                           int SPC, int SLP, int Mes, int Ano, const QString &Codigo,
                                           const QString &Cadastro, const QString &Descricao,
                                           const QString &Mensagem, const QString &Solucao)
    : FSPC(SPC), FSLP(SLP), FMes(Mes), FAno(Ano), FCodigo(Codigo), FCadastro(Cadastro), FDescricao(Descricao),
      FMensagem(Mensagem), FSolucao(Solucao), FTipo(Tipo), FNivel(Nivel) {}

QString TColareErroValidacao::GetErroTexto() const {
    const QString crlf = QStringLiteral("\r\n");
    // The stored integers are cast back to their enums here; an SLP outside the 2019 table shows
    // as its number.
    return QStringLiteral("Tipo do erro: ") + TColareTipoErroValidacaoHelper::Descricao(FTipo) + crlf +
           QStringLiteral("Nivel do erro: ") + TColareNivelErroValidacaoHelper::Descricao(FNivel) + crlf +
           QStringLiteral("Código do erro: ") + FCodigo + crlf +
           QStringLiteral("Tipo da prestação de contas: ") +
           TColareLayoutsHelper::Descricao(static_cast<TColareLayouts>(FSPC)) + crlf +
           QStringLiteral("Layout da prestação de contas:") +
           TColareLayoutsLicitacoes2019Helper::Sigla(static_cast<TColareLayoutsLicitacoes2019>(FSLP)) + crlf +
           QStringLiteral("Cadastro: ") + FCadastro + crlf + crlf + QStringLiteral("Descrição do Erro: ") +
           FDescricao + crlf + crlf + QStringLiteral("Mensagem do Erro: ") + FMensagem + crlf + crlf +
           QStringLiteral("Solução: ") + FSolucao;
}

const std::vector<TColareErroValidacao::TCampo> &TColareErroValidacao::CamposDataSet() {
    // Built once, on the first call, and shared by reference. The names must match those used in
    // DoLoadFromDataSet and DoSaveToDataSet.
    static const std::vector<TCampo> campos = {{"SPC", 0},        {"SLP", 0},          {"Codigo", 100},
                                               {"Cadastro", 255}, {"Descricao", 1024}, {"Mensagem", 1024},
                                               {"Solucao", 1024}, {"Tipo", 100},       {"Nivel", 100}};
    return campos;
}

void TColareErroValidacao::DefinirCampos(TClientDataSet &ds) {
    // Clearing first keeps a repeated call from adding the same fields twice.
    ds.FieldDefs().clear();
    for (const auto &c : CamposDataSet())
        ds.FieldDefs().push_back({QString::fromLatin1(c.Nome),
                                  c.Tamanho ? TFieldType::ftString : TFieldType::ftInteger, c.Tamanho});
}

void TColareErroValidacao::DoLoadFromDataSet(TClientDataSet &ds) {
    FSPC = LerInteiro(ds, QStringLiteral("SPC"));
    FSLP = LerInteiro(ds, QStringLiteral("SLP"));
    FCodigo = LerTexto(ds, QStringLiteral("Codigo"));
    FCadastro = LerTexto(ds, QStringLiteral("Cadastro"));
    FDescricao = LerTexto(ds, QStringLiteral("Descricao"));
    FMensagem = LerTexto(ds, QStringLiteral("Mensagem"));
    FSolucao = LerTexto(ds, QStringLiteral("Solucao"));
    // Kind and level are stored as the helpers' display texts, so changing those texts breaks this
    // comparison. Any text other than "Colare" loads as QUVA, and any level other than "Aviso" as
    // Erro. Month and year keep the values the object already had.
    FTipo = LerTexto(ds, QStringLiteral("Tipo")) == QLatin1String("Colare") ? TColareTipoErroValidacao::Colare
                                                                            : TColareTipoErroValidacao::QUVA;
    FNivel = LerTexto(ds, QStringLiteral("Nivel")) == QLatin1String("Aviso")
                 ? TColareNivelErroValidacao::Aviso
                 : TColareNivelErroValidacao::Erro;
}

void TColareErroValidacao::DoSaveToDataSet(TClientDataSet &ds) const {
    ds.FieldByName(QStringLiteral("SPC")).SetAsInteger(FSPC);
    ds.FieldByName(QStringLiteral("SLP")).SetAsInteger(FSLP);
    const std::pair<const char *, QString> textos[] = {
        {"Codigo", FCodigo},
        {"Cadastro", FCadastro},
        {"Descricao", FDescricao},
        {"Mensagem", FMensagem},
        {"Solucao", FSolucao},
        {"Tipo", TColareTipoErroValidacaoHelper::Descricao(FTipo)},
        {"Nivel", TColareNivelErroValidacaoHelper::Descricao(FNivel)}};
    for (const auto &[campo, valor] : textos) {
        TField f = ds.FieldByName(QString::fromLatin1(campo));
        // Text is cut to the field's size: a 1500-character description is stored as its first
        // 1024, so loading it back gives the shortened text. A field with size 0 takes the text
        // whole.
        f.SetAsString(f.Size() > 0 ? valor.left(f.Size()) : valor);
    }
}
