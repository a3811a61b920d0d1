#pragma once
// The logic of the configuration screen over its own configuration data module: what the screen shows
// on opening, the entity choices, the function-key lookups, the automatic court types of retention
// extras, the responsible persons' record (checks, save, delete), the carry-over buttons, the filter
// of funding groups and what is posted on closing. The window only binds widgets to it.
#include "shell/config/DMConfig.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

// The pages whose datasets follow an entity combo.
enum class TPaginaEntidade { Responsaveis, Extras, RestosPagar, Liquidacoes, ContaDetalhe, Colare };

struct TEntidadeItem {
    QString Nome;
    int Empresa = 0;
};

// Result of a check of the responsible person's record: the message shown and the field whose edit
// gets the focus (empty when the record passed).
struct TVerificacaoResponsavel {
    QString Mensagem;
    QString Campo;
    bool Ok() const { return Mensagem.isEmpty(); }
};

enum class TResultadoExclusao { NaoConfirmada, Excluido, Recusado, Erro, SemRegistro };

class TConfigControlador {
public:
    // A code-table lookup: the table key in, the confirmed code out ("" when cancelled).
    using TEscolherTipo = std::function<QString(const QString &tabela)>;
    // The deduction lookup of an exercise: the confirmed code and description, or nothing.
    using TEscolherDeducao = std::function<std::optional<std::pair<QString, QString>>(int exercicio)>;

    TConfigControlador(const TDMConfigConexoes &conexoes, std::function<QString()> login);
    ~TConfigControlador();

    TDMConfig &Dados() { return *m_dm; }
    void SetEscolherTipo(TEscolherTipo fn) { m_escolherTipo = std::move(fn); }
    void SetEscolherDeducao(TEscolherDeducao fn) { m_escolherDeducao = std::move(fn); }

    // The eleven page captions in tab order.
    static QStringList Paginas();
    static constexpr int PaginaGeral = 0, PaginaDeducao = 1, PaginaExtras = 2, PaginaResponsaveis = 3,
                         PaginaRestos = 4, PaginaLiquidacoes = 5, PaginaBalanco = 6, PaginaContaTCE = 7,
                         PaginaColare = 8, PaginaFonte = 9, PaginaUnidMedida = 10;
    // Whether a login may edit the court-code pages "Geral", "Receita de Dedução" and "Conta Contábil
    // TCE": a court representative's login begins with "@".
    static bool PaginasRestritasPermitidas(const QString &login);

    // ---- opening and closing
    void FormShow();
    // Posts the rows still being edited. A change the database refused is still pending then: the
    // user is asked whether to close and discard it; false when the screen is to stay open.
    bool FormClose();
    bool PaginaColareVisivel() const { return m_colareVisivel; }
    bool PaginasRestritasHabilitadas() const { return m_restritas; }
    bool DivisorRepasseVisivel() const { return m_divisor; }
    const QList<TEntidadeItem> &Entidades() const { return m_entidades; }
    int EntidadeResponsaveis() const { return m_entidadeResp; }
    int Exercicio() const { return m_exercicio; }
    // The municipality list (CodMunicipio, Municipio) of the client's municipality lookup, loaded on
    // opening from "GO_MUNICIPIO_ORGAO.XML" of the table-definitions folder when the file is there.
    TClientDataSet &Municipios() { return m_municipios; }
    void SetPastaTabDef(const QString &pasta) { m_pastaTabDef = pasta; }
    // Writes the chosen municipality into the client record (posted on closing).
    void EscolherMunicipio(const QString &codigo);
    // Opening a page: the responsible persons' page rewrites the stored CPF and CNPJ in their masks.
    void PaginaAberta(int indice);

    // ---- entity combos
    void EscolherEntidade(TPaginaEntidade pagina, int empresa);

    // ---- function keys
    void UniExecF3();
    void DeducaoF2();
    void ExtraF2();
    void ExtraF3();
    void ExtraF4();
    void BalancoF2();
    // The code table of F3 on the current extra ("01", "03" or "TLF"), and of F4 ("02", or empty when
    // the row may not have a subtype).
    QString TabelaExtraF3();
    QString TabelaExtraF4();
    static QString MensagemRestricaoF4();

    // ---- automatic court types of the retention extras
    void ConfigurarAutomatico();

    // ---- responsible persons
    void Incluir();
    void Alterar();
    void Cancelar();
    // Checks, then saves; true when saved.
    bool Confirmar(TVerificacaoResponsavel *falha = nullptr);
    TVerificacaoResponsavel VerificarResponsavel();
    TResultadoExclusao Excluir();
    bool EmEdicao() const { return m_editando; }
    // The type items 0 and 1 clear the provimento and disable it with the outsourced company's fields.
    void TipoRespEscolhido(const QString &texto);
    // Item 4 enables the outsourced company's fields; any other clears and disables them.
    void ProvimentoEscolhido(const QString &texto);
    bool ProvimentoHabilitado() const { return m_provimento; }
    bool TerceiroHabilitado() const { return m_terceiro; }
    static QStringList TiposResponsavel();
    static QStringList Provimentos();
    static QStringList Escolaridades();
    static QStringList Estados();

    // ---- carry-over from the previous exercise ("Dados Atualizados!")
    void AtualizarResponsaveis();
    void AtualizarRestosPagar();
    void AtualizarLiquidacoes();

    // ---- sorting of the settlements grid, filter of funding groups (0 code, 1 description, 2 sent)
    void OrdenarLiquidacoes(const QString &campo);
    void FiltrarFonteRecurso(const QString &texto, int opcao);

private:
    void LerCliente();
    void Gravar(TFDQuery &q, const QString &campo, const QString &valor);
    bool LinhaRetencao();
    void Atualizar(const std::function<void()> &rotina);
    void Apagar(const char *campo);

    std::unique_ptr<TDMConfig> m_dm;
    TFDConnection *m_c;
    std::function<QString()> m_login;
    TEscolherTipo m_escolherTipo;
    TEscolherDeducao m_escolherDeducao;
    bool m_colareVisivel = true;
    bool m_restritas = false;
    bool m_divisor = false;
    bool m_editando = false;
    bool m_provimento = true;
    bool m_terceiro = true;
    QList<TEntidadeItem> m_entidades;
    int m_entidadeResp = 0;
    int m_exercicio = 0;
    QString m_cgc;
    TClientDataSet m_municipios;
    QString m_pastaTabDef;
};

// 99.999.999/9999-99 from the digits of a company number (other texts as they are).
QString FormatarCNPJ(const QString &valor);
