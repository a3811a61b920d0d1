/*
 * Keeps three signature blocks (left, centre, right) per entity, edits them and builds the report
 * elements that print them. GetAssinaturasEntidades loads the stored rows and the entity list and
 * adds a row for each entity lacking one; from then on, scrolling qryEntidades moves
 * cdsAssinaturas to the matching row. An edit runs from Alterar to Cancelar or Salvar, which
 * stores the whole set and reloads it. FIncluiuAssinaturasParaTodasEntidades holds the scroll
 * handler back while the rows are being rebuilt. Printed elements read cdsAssinaturas through
 * DBPAssinatura.
 */
#include "registers/annex/AssinaturaRelatorios.h"

#include "foundation/db/FDQuery.h"
#include "platform/report/Report.h"

namespace {

// Positions 0, 1 and 2 index both arrays: the first ends field names, the second goes into element
// names. Their order must stay the same.
const char *const kPosicoes[] = {"ESQUERDA", "CENTRO", "DIREITA"};
const char *const kNomesPosicao[] = {"Esquerda", "Centro", "Direita"};

// Campo("NOME", 1) gives "NOME_CENTRO". The position is not checked and must be 0 to 2.
QString Campo(const char *prefixo, int posicao) {
    return QString::fromLatin1(prefixo) + QLatin1Char('_') + QString::fromLatin1(kPosicoes[posicao]);
}

} // namespace

TDMAssinaturaRelatorios::TDMAssinaturaRelatorios(QObject *parent, TFDConnection *conexao)
    : TDMBaseZUVGO(parent), m_conexao(conexao) {
    cdsAssinaturas.SetName(QStringLiteral("cdsAssinaturas"));
    qryEntidades.SetName(QStringLiteral("qryEntidades"));
    FArquivosXMLRepositorio = TQUVARepositorioFactory::ArquivosXMLRepositorio(conexao);
    FEntidadeRepositorio = TQUVARepositorioFactory::EntidadeRepositorio(conexao);
    // False before the scroll handler is attached, so the handler returns at once until the lists
    // have been loaded.
    FIncluiuAssinaturasParaTodasEntidades = false;
    qryEntidades.Close();
    CriarCdsAssinaturas();
    qryEntidades.AddHandler(TDataSetEvent::AfterScroll,
                            [this](TClientDataSet &) { qryEntidadesAfterScroll(); });
    // The pipeline is given the address of a member, so it must not be read after this module is
    // destroyed.
    DBPAssinatura = TReportDataSetPipeline::New(QStringLiteral("DBPAssinatura"), &cdsAssinaturas);
}

TDMAssinaturaRelatorios::~TDMAssinaturaRelatorios() {
    // The handler captures this, so it is detached before the members are torn down.
    qryEntidades.ClearHandlers(TDataSetEvent::AfterScroll);
    FArquivosXMLRepositorio.reset();
    FEntidadeRepositorio.reset();
}

// Builds an empty table of 1 + 3 * 4 + 3 = 16 fields. The TIPO fields are added by a loop of their
// own, so they follow the other fields of all three positions.
void TDMAssinaturaRelatorios::CriarCdsAssinaturas() {
    cdsAssinaturas.Close();
    cdsAssinaturas.FieldDefs().clear();
    cdsAssinaturas.AddFieldDef(QStringLiteral("COD_EMPRESA"), TFieldType::ftString, 6);
    for (int p = 0; p < 3; ++p) {
        cdsAssinaturas.AddFieldDef(Campo("FAZ", p), TFieldType::ftBoolean);
        cdsAssinaturas.AddFieldDef(Campo("NOME", p), TFieldType::ftString, 200);
        cdsAssinaturas.AddFieldDef(Campo("CARGO", p), TFieldType::ftString, 200);
        cdsAssinaturas.AddFieldDef(Campo("CPF", p), TFieldType::ftString, 20);
    }
    for (int p = 0; p < 3; ++p)
        cdsAssinaturas.AddFieldDef(Campo("TIPO", p), TFieldType::ftInteger);
    cdsAssinaturas.CreateDataSet();
}

// A row being inserted counts as editing too, so Salvar and Cancelar accept it.
bool TDMAssinaturaRelatorios::Editando() const {
    return cdsAssinaturas.State() == TDataSetState::dsEdit ||
           cdsAssinaturas.State() == TDataSetState::dsInsert;
}

// The code of the entity the cursor is on; 0 is the CONSOLIDADO row added when the list is built.
int TDMAssinaturaRelatorios::CodigoEntidadeAtual() {
    return qryEntidades.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

void TDMAssinaturaRelatorios::GetAssinaturasEntidades() {
    // A reload must not reposition through rows that are being replaced.
    FIncluiuAssinaturasParaTodasEntidades = false;
    FArquivosXMLRepositorio->CarregarArquivo(NomeArquivo(), &cdsAssinaturas);
    // If loading leaves the dataset closed, an empty one is created, so the entities below still
    // get their rows.
    if (!cdsAssinaturas.Active())
        CriarCdsAssinaturas();

    TFDQuery entidades;
    FEntidadeRepositorio->CarregarDataSet(entidades, false);
    // The list is held in memory only: "CONSOLIDADO" is never written to TABEMPRESA.
    qryEntidades.Close();
    qryEntidades.FieldDefs().clear();
    qryEntidades.AddFieldDef(QStringLiteral("EMPRESA"), TFieldType::ftInteger);
    qryEntidades.AddFieldDef(QStringLiteral("NOME"), TFieldType::ftString, 80);
    qryEntidades.AddFieldDef(QStringLiteral("Entidade"), TFieldType::ftString, 255);
    qryEntidades.CreateDataSet();
    qryEntidades.DisableControls();
    // Appends one entity and its display text: code 12 with name X shows as "12 - X".
    auto acrescentar = [this](int empresa, const QString &nome) {
        qryEntidades.Append();
        qryEntidades.FieldByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        qryEntidades.FieldByName(QStringLiteral("NOME")).SetAsString(nome);
        qryEntidades.FieldByName(QStringLiteral("Entidade"))
            .SetAsString(QString::number(empresa) + QStringLiteral(" - ") + nome);
        qryEntidades.Post();
    };
    // Code 0 heads the list and gets a signature row like the others.
    acrescentar(0, QStringLiteral("CONSOLIDADO"));
    for (entidades.First(); !entidades.Eof(); entidades.Next())
        acrescentar(entidades.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                    entidades.FieldByName(QStringLiteral("NOME")).AsString());
    // Makes the appended rows the baseline, so they do not count as pending changes.
    qryEntidades.MergeChangeLog();
    qryEntidades.EnableControls();
    // Needs the complete entity list, hence its place at the end; it also raises the flag and
    // positions the signature row.
    IncluirAssinaturasParaTodasEntidades();
}

void TDMAssinaturaRelatorios::IncluirAssinaturasParaTodasEntidades() {
    qryEntidades.DisableControls();
    cdsAssinaturas.DisableControls();
    cdsAssinaturas.SetIndexFieldNames(QStringLiteral("COD_EMPRESA"));
    // This walk scrolls qryEntidades, but GetAssinaturasEntidades has lowered the flag, so the
    // handler stays quiet. With the flag up it would raise on the first entity that has no row
    // yet.
    for (qryEntidades.First(); !qryEntidades.Eof(); qryEntidades.Next()) {
        const QString codigo = QString::number(CodigoEntidadeAtual());
        // A stored row is left as it is; only missing ones are added, so repeating the load makes
        // no duplicates.
        if (cdsAssinaturas.Locate(QStringLiteral("COD_EMPRESA"), codigo))
            continue;
        cdsAssinaturas.Append();
        cdsAssinaturas.FieldByName(QStringLiteral("COD_EMPRESA")).SetAsString(codigo);
        // A new row shows all three positions, with name, role and CPF still blank.
        for (int p = 0; p < 3; ++p)
            cdsAssinaturas.FieldByName(Campo("FAZ", p)).SetAsBoolean(true);
        cdsAssinaturas.Post();
    }
    qryEntidades.First();
    cdsAssinaturas.EnableControls();
    qryEntidades.EnableControls();
    // Raised only now that every entity has a row. The scrolls above were ignored, so the handler
    // is called by hand to bring the signatures to the first entity.
    FIncluiuAssinaturasParaTodasEntidades = true;
    qryEntidadesAfterScroll();
}

// Keeps cdsAssinaturas on the row of the current entity, which is the row that Alterar and
// CopiarAssinatura then edit.
void TDMAssinaturaRelatorios::qryEntidadesAfterScroll() {
    if (!FIncluiuAssinaturasParaTodasEntidades || !qryEntidades.Active() || qryEntidades.IsEmpty())
        return;
    cdsAssinaturas.SetIndexFieldNames(QStringLiteral("COD_EMPRESA"));
    // With the flag up each entity should have its row, so a miss means the two sets are out of
    // step. It raises, since staying put would leave another entity's signatures on show.
    if (!cdsAssinaturas.Locate(QStringLiteral("COD_EMPRESA"), QString::number(CodigoEntidadeAtual())))
        throw EZuvError(
            QStringLiteral("Não foi possível localizar as assinaturas da entidade. Por favor entre em "
                           "contato com o suporte."));
}

std::shared_ptr<IRespostaMetodo> TDMAssinaturaRelatorios::Alterar() {
    auto resposta = NovaRespostaMetodo();
    // Both sets must be open and hold rows; otherwise the answer carries the error and no edit is
    // started.
    if (!qryEntidades.Active() || qryEntidades.IsEmpty() || !cdsAssinaturas.Active() ||
        cdsAssinaturas.IsEmpty()) {
        resposta->Erro(QStringLiteral("Nenhum registro foi selecionado."));
        return resposta;
    }
    cdsAssinaturas.Edit();
    return resposta;
}

std::shared_ptr<IRespostaMetodo> TDMAssinaturaRelatorios::Cancelar() {
    auto resposta = NovaRespostaMetodo();
    // Outside an edit there is nothing to undo, and the answer comes back without an error.
    if (Editando())
        cdsAssinaturas.Cancel();
    return resposta;
}

// Stores the edit, reloads everything and returns to the same entity. Failures while posting or
// writing the file come back in the answer, not as exceptions.
std::shared_ptr<IRespostaMetodo> TDMAssinaturaRelatorios::Salvar() {
    auto resposta = NovaRespostaMetodo();
    if (!Editando()) {
        resposta->Erro(QStringLiteral("Altere primeiro uma assinatura."));
        return resposta;
    }
    int codigo = 0;
    try {
        // Remembered before the reload, which rebuilds the entity list and leaves its cursor on
        // the first row.
        codigo = CodigoEntidadeAtual();
        cdsAssinaturas.Post();
        // Writes the whole dataset, so rows added for entities never edited are stored as well.
        FArquivosXMLRepositorio->SalvarArquivo(NomeArquivo(), &cdsAssinaturas);
        FIncluiuAssinaturasParaTodasEntidades = false;
    } catch (const EZuvError &e) {
        resposta->Erro(QStringLiteral("Falha ao tentar salvar a assinatura. O seguinte erro ocorreu:\n") +
                       e.Message());
        // Returns without reloading, so the signatures in memory are not replaced by the stored
        // ones after a failed write.
        return resposta;
    } catch (const std::exception &e) {
        // Exceptions from outside the project have no Message(); their what() is read in the local
        // 8-bit encoding.
        resposta->Erro(QStringLiteral("Falha ao tentar salvar a assinatura. O seguinte erro ocorreu:\n") +
                       QString::fromLocal8Bit(e.what()));
        return resposta;
    }
    // Stands outside the try, so an exception from the reload reaches the caller and is not
    // reported as a failed save.
    GetAssinaturasEntidades();
    qryEntidades.SetIndexFieldNames(QStringLiteral("EMPRESA"));
    qryEntidades.Locate(QStringLiteral("EMPRESA"), codigo);
    // Called outright, so the signature row is right even if Locate found the cursor already in
    // place and did not scroll.
    qryEntidadesAfterScroll();
    return resposta;
}

std::shared_ptr<IRespostaMetodo>
TDMAssinaturaRelatorios::CopiarAssinatura(const QString &CodigoEntidadeCopia) {
    TAssinaturaRelatorio origem[3];
    // The source is read into plain structs first. The call puts the cursor back, so the Edit()
    // below lands on the target row, and an unknown source raises before anything is changed.
    CarregarAssinaturasEntidade(CodigoEntidadeCopia, origem[0], origem[1], origem[2]);
    cdsAssinaturas.Edit();
    // The target keeps its own "show" flags.
    for (int p = 0; p < 3; ++p) {
        cdsAssinaturas.FieldByName(Campo("NOME", p)).SetAsString(origem[p].Nome);
        cdsAssinaturas.FieldByName(Campo("CARGO", p)).SetAsString(origem[p].Cargo);
        cdsAssinaturas.FieldByName(Campo("CPF", p)).SetAsString(origem[p].Documento);
        cdsAssinaturas.FieldByName(Campo("TIPO", p)).SetAsInteger(origem[p].TipoCargo);
    }
    // The copy is stored at once, with no separate save by the user; the success message is added
    // only if that worked.
    auto resposta = Salvar();
    if (resposta->Sucesso())
        resposta->AdicionarMensagem(QStringLiteral("Assinatura copiada com sucesso."));
    return resposta;
}

void TDMAssinaturaRelatorios::CarregarAssinaturasEntidade(const QString &CodigoEntidade,
                                                          TAssinaturaRelatorio &Esquerda,
                                                          TAssinaturaRelatorio &Centro,
                                                          TAssinaturaRelatorio &Direita) {
    // A bookmark is taken only when there is a row to return to.
    const bool temLinha = cdsAssinaturas.Active() && !cdsAssinaturas.IsEmpty();
    const TClientDataSet::TBookmark marca = temLinha ? cdsAssinaturas.GetBookmark() : 0;
    cdsAssinaturas.DisableControls();
    // Restores the cursor and the controls in its destructor, so this also happens when the lookup
    // below throws. The bookmark is tested first, as its row may no longer be valid.
    struct TRestaura {
        TClientDataSet &cds;
        bool temLinha;
        TClientDataSet::TBookmark marca;
        ~TRestaura() {
            if (temLinha && cds.BookmarkValid(marca))
                cds.GotoBookmark(marca);
            cds.EnableControls();
        }
    } restaura{cdsAssinaturas, temLinha, marca};

    cdsAssinaturas.SetIndexFieldNames(QStringLiteral("COD_EMPRESA"));
    if (!cdsAssinaturas.Locate(QStringLiteral("COD_EMPRESA"), CodigoEntidade.trimmed()))
        throw EZuvError(QStringLiteral("Entidade não encontrada para efetuar a copia das assinaturas."));
    // Same order as kPosicoes, so p picks the fields and the target together.
    TAssinaturaRelatorio *alvos[] = {&Esquerda, &Centro, &Direita};
    for (int p = 0; p < 3; ++p) {
        TAssinaturaRelatorio &a = *alvos[p];
        a.CodigoEntidade =
            cdsAssinaturas.FieldByName(QStringLiteral("COD_EMPRESA")).AsString().trimmed().toInt();
        // Set for all three positions without reading the FAZ fields, so callers cannot learn from
        // it whether a position is hidden.
        a.MostrarNoRelatorio = true;
        a.Nome = cdsAssinaturas.FieldByName(Campo("NOME", p)).AsString();
        a.Cargo = cdsAssinaturas.FieldByName(Campo("CARGO", p)).AsString();
        a.Documento = cdsAssinaturas.FieldByName(Campo("CPF", p)).AsString();
        // Read as text so that a blank type becomes 0; toInt also yields 0 for text that is not a
        // number.
        const QString tipo = cdsAssinaturas.FieldByName(Campo("TIPO", p)).AsString().trimmed();
        a.TipoCargo = tipo.isEmpty() ? 0 : tipo.toInt();
    }
}

// Builds a signature from the entity's own record, not from cdsAssinaturas. The result is null
// only when a non-zero code finds no entity.
void TDMAssinaturaRelatorios::GetAssinaturaCargoEntidade(int CodigoEntidade, int Cargo,
                                                         std::unique_ptr<TAssinaturaRelatorio> &Assinatura) {
    Assinatura.reset();
    // Code 0, the consolidated row, has no entity to load, so the caller gets a signature with the
    // role set and no person filled in.
    if (CodigoEntidade == 0) {
        Assinatura = std::make_unique<TAssinaturaRelatorio>();
        Assinatura->MostrarNoRelatorio = true;
        Assinatura->TipoCargo = Cargo;
        return;
    }
    std::unique_ptr<TEntidade> entidade;
    FEntidadeRepositorio->CarregarEntidade(CodigoEntidade, entidade);
    if (!entidade)
        return;
    Assinatura = std::make_unique<TAssinaturaRelatorio>();
    Assinatura->CodigoEntidade = CodigoEntidade;
    Assinatura->MostrarNoRelatorio = true;
    Assinatura->TipoCargo = Cargo;
    const TEntidade &e = *entidade;
    // Each role takes its name, title and CPF from its own trio of entity fields.
    switch (Cargo) {
    case tcAutoridade:
        Assinatura->Nome = e.NOME_AUTORID(), Assinatura->Cargo = e.CARGO_AUTORID(),
        Assinatura->Documento = e.CPF_AUTORID();
        break;
    case tcContador:
        Assinatura->Nome = e.NOME_CONT(), Assinatura->Cargo = e.CARGO_CONTADOR(),
        Assinatura->Documento = e.CPF_CONT();
        break;
    case tcTesoureiro:
        Assinatura->Nome = e.NOME_TESOU(), Assinatura->Cargo = e.CARGO_TESOU(),
        Assinatura->Documento = e.CPF_TESOU();
        break;
    case tcAutorizadorDespesa:
        Assinatura->Nome = e.NOME_ORDENA(), Assinatura->Cargo = e.CARGO_ORDENA(),
        Assinatura->Documento = e.CPF_ORDENA();
        break;
    case tcSecretarioFinancas:
        Assinatura->Nome = e.NOME_FINAN(), Assinatura->Cargo = e.CARGO_FINAN(),
        Assinatura->Documento = e.CPF_FINAN();
        break;
    // For any other role the signature is still returned, with name, title and document left
    // unfilled.
    default:
        break;
    }
}

// Pairs by position with GetCargosValues: the fourth entry here, "TESOUREIRO", goes with "3"
// there. A change to one list needs the same change in the other; the blank first entry stands for
// no role.
QStringList TDMAssinaturaRelatorios::GetCargos() {
    return {QString(),
            QStringLiteral("AUTORIDADE"),
            QStringLiteral("CONTADOR"),
            QStringLiteral("TESOUREIRO"),
            QStringLiteral("AUTORIZADOR DE DESPESA"),
            QStringLiteral("SECRETÁRIO DE FINANÇAS")};
}

QStringList TDMAssinaturaRelatorios::GetCargosValues() {
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
}

void TDMAssinaturaRelatorios::PesquisarEntidade(const TPesquisaCallback &CallBack) {
    std::shared_ptr<IPesquisa> pesquisa;
    try {
        pesquisa = Pesquisa().QUVA().Entidade();
    } catch (const EZuvError &) {
        // Until the product family's search is supplied: the simple search over every entity.
        if (!m_todasEntidades)
            m_todasEntidades = std::make_unique<TClientDataSet>();
        // Reloaded on each fallback search, so the list is current. The dataset belongs to the
        // module because the search receives only a raw pointer to it.
        FEntidadeRepositorio->CarregarDataSet(*m_todasEntidades, true);
        pesquisa = TPesquisaFactory::Simples(m_todasEntidades.get(), QStringLiteral("EMPRESA"),
                                             QStringLiteral("NOME"));
    }
    pesquisa->Pesquisar(CallBack);
}

void TDMAssinaturaRelatorios::FiltrarEntidade(const QString &codigo) {
    const QString alvo = codigo.trimmed();
    // The code is captured by value because the predicate is kept after this call returns. Both
    // sides are trimmed, so a stored " 12" matches "12".
    cdsAssinaturas.SetFilterPredicate([alvo](TClientDataSet &ds) {
        return ds.FieldByName(QStringLiteral("COD_EMPRESA")).AsString().trimmed() == alvo;
    });
    cdsAssinaturas.SetFiltered(true);
    // Puts the cursor on the matching row. With no match the set looks empty, and the elements
    // from ConfigurarAssinaturas hide themselves.
    cdsAssinaturas.First();
}

// Builds one group with a rule and three texts per position. The elements hold tests and fields,
// not values, so they follow whichever signature row is current when they are evaluated.
std::shared_ptr<TReportElementGroup> TDMAssinaturaRelatorios::ConfigurarAssinaturas(const QPointF &origemMm,
                                                                                    double larguraMm,
                                                                                    const QString &sufixo) {
    constexpr double kLinha = 54.5, kTexto = 2.6;
    // The height is 1 + 3 * 2.6 = 8.8 mm, enough for the three text rows below the rule.
    auto grupo = std::make_shared<TReportElementGroup>(QRectF(origemMm, QSizeF(larguraMm, 1 + 3 * kTexto)));
    grupo->SetName(QStringLiteral("grpAssinaturas") + sufixo);
    const double terco = larguraMm / 3;
    for (int p = 0; p < 3; ++p) {
        const QString flag = Campo("FAZ", p);
        // Tested whenever an element asks, so a changed FAZ flag needs no rebuild. The state
        // checks come first because the field can be read only on an open set with a current row.
        // The lambda captures this, so the group must not outlive the module.
        auto visivel = [this, flag] {
            return cdsAssinaturas.Active() && !cdsAssinaturas.IsEmpty() && !cdsAssinaturas.Eof() &&
                   cdsAssinaturas.FieldByName(flag).AsBoolean();
        };
        const double x = p * terco;
        // The rule is centred in its third. With a width of 190 mm a third is 63.33, the rule
        // starts 4.42 into it, and the centre one begins at 67.75.
        grupo->Add(std::make_shared<TReportLine>(QRectF(x + (terco - kLinha) / 2, 0, kLinha, 0), 0.2))
            .SetName(QStringLiteral("linLinhaAssinatura") + QString::fromLatin1(kNomesPosicao[p]) + sufixo)
            .SetVisibleWhen(visivel);
        const struct {
            const char *rotulo, *campo;
        } textos[] = {{"Nome", "NOME"}, {"CPF", "CPF"}, {"Cargo", "CARGO"}};
        for (int t = 0; t < 3; ++t) {
            // The rows start at 0.5, 3.1 and 5.7 mm, so the last one ends at 8.3, inside the
            // group.
            auto texto = std::make_shared<TReportFieldText>(QRectF(x, 0.5 + t * kTexto, terco, kTexto),
                                                            DBPAssinatura, Campo(textos[t].campo, p));
            texto->SetFontSize(6).SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            // Gives names such as "lblNomeAssinaturaEsquerda" plus the suffix, which keeps two
            // groups on one report apart.
            texto->SetName(QStringLiteral("lbl") + QString::fromLatin1(textos[t].rotulo) +
                           QStringLiteral("Assinatura") + QString::fromLatin1(kNomesPosicao[p]) + sufixo);
            // The same test as the rule's, so a position appears or disappears as a whole.
            texto->SetVisibleWhen(visivel);
            grupo->Add(texto);
        }
    }
    return grupo;
}
