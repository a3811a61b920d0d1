#pragma once
// Shared pieces of the newer send framework: the layouts of the 2019 bidding accountability with
// their names and siglas, the lists of the choice boxes (kinds, months), one inconsistency of a
// send (`TColareErroValidacao`) and the sender base that collects them.
#include "court/layouts/LayoutColare.h"
#include "model/Modelo.h"

#include <QStringList>
#include <memory>
#include <set>
#include <vector>

// The layouts of the bidding accountability; the value name is the layout's sigla.
enum class TColareLayoutsLicitacoes2019 {
    Nenhum = 0,
    LICITACAOFASE1 = 1,
    LICITACAOFASE2 = 2,
    DISPENSA_INEXIG = 3,
    REG_LICITACAO = 4,
    CONTRATO_INI = 5,
    CONTRATO_ADT = 6,
    CONTRATO_RESC = 7,
    SITUACAO_PROCED = 8,
    ADESAO_REG_PREC = 9,
    RETIFICAHOMOLOG = 10
};

class TColareLayoutsLicitacoes2019Helper {
public:
    TColareLayoutsLicitacoes2019Helper() = delete;
    static int ToInteger(TColareLayoutsLicitacoes2019 l) { return static_cast<int>(l); }
    // Outside the enumeration: the ordinal as text.
    static QString Descricao(TColareLayoutsLicitacoes2019 l);
    static QString Sigla(TColareLayoutsLicitacoes2019 l);
};

using TSetColareLayouts = std::set<TColareLayouts>;

enum class TColareTipoErroValidacao { QUVA = 0, Colare = 1 };
enum class TColareNivelErroValidacao { Erro = 0, Aviso = 1 };

class TColareTipoErroValidacaoHelper {
public:
    static QString Descricao(TColareTipoErroValidacao t) {
        return t == TColareTipoErroValidacao::Colare ? QStringLiteral("Colare") : QStringLiteral("QUVA");
    }
};
class TColareNivelErroValidacaoHelper {
public:
    static QString Descricao(TColareNivelErroValidacao n) {
        return n == TColareNivelErroValidacao::Aviso ? QStringLiteral("Aviso") : QStringLiteral("Erro");
    }
};

// Base of the layout models. Each operation returns the object, so calls chain.
class TColareLayout {
public:
    virtual ~TColareLayout() = default;
    virtual TColareLayout &GetLayoutsNome(QStringList *Layouts) = 0;
    virtual TColareLayout &GetLayoutsSiglas(QStringList *Siglas) = 0;
    virtual TColareLayout &GetLayoutsNomeESiglas(QStringList *Layouts, QStringList *Siglas) = 0;
};

class TColareLayoutLicitacoes2019 : public TColareLayout {
public:
    // The names and siglas of ordinals 1 to 10 ("Nenhum" left out); a null list raises.
    TColareLayout &GetLayoutsNome(QStringList *Layouts) override;
    TColareLayout &GetLayoutsSiglas(QStringList *Siglas) override;
    TColareLayout &GetLayoutsNomeESiglas(QStringList *Layouts, QStringList *Siglas) override;
    // The layout of that display name, ignoring case; `Nenhum` for a name that matches none.
    TColareLayoutsLicitacoes2019 LayoutNomeToSigla(const QString &Nome) const;
    // Every layout but `Nenhum` and the rectification request carries documents.
    bool LayoutPossuiDocumentos(TColareLayoutsLicitacoes2019 Layout) const;
};

class TColareLayoutsUtils {
public:
    TColareLayoutsUtils() = delete;
    // The display texts of the kinds not excluded, in ordinal order; a null list raises.
    static void CarregarLayouts(QStringList *Layouts, const TSetColareLayouts &NaoIncluir);
    // The kind whose display text is `texto`; `Nenhum` when none.
    static TColareLayouts LayoutDeDescricao(const QString &texto);
};

class TMesesUtils {
public:
    TMesesUtils() = delete;
    // "01 - Janeiro" to "12 - Dezembro", with an empty first item when asked; a null list raises.
    static void CarregarMeses(QStringList *Items, bool PrimeiroVazio);
};

// One inconsistency of a send.
class TColareErroValidacao : public TModel {
public:
    TColareErroValidacao() = default;
    TColareErroValidacao(TColareTipoErroValidacao Tipo, TColareNivelErroValidacao Nivel, int SPC, int SLP,
                         int Mes, int Ano, const QString &Codigo, const QString &Cadastro,
                         const QString &Descricao, const QString &Mensagem, const QString &Solucao);
    QString ClassName() const override { return QStringLiteral("TColareErroValidacao"); }

    // Lines joined by CR LF: kind, level, code, accountability kind, layout, record, description,
    // message, solution.
    QString GetErroTexto() const;

    int FSPC = 0;
    int FSLP = 0;
    int FMes = 0;
    int FAno = 0;
    QString FCodigo, FCadastro, FDescricao, FMensagem, FSolucao;
    TColareTipoErroValidacao FTipo = TColareTipoErroValidacao::QUVA;
    TColareNivelErroValidacao FNivel = TColareNivelErroValidacao::Erro;

    // The fields of the errors dataset, in order (name, size; 0 for the integers).
    struct TCampo {
        const char *Nome;
        int Tamanho;
    };
    static const std::vector<TCampo> &CamposDataSet();
    // Defines the errors dataset's fields on `ds` (closed).
    static void DefinirCampos(TClientDataSet &ds);

protected:
    void DoLoadFromDataSet(TClientDataSet &ds) override;
    // Month and year are not written; a missing field raises.
    void DoSaveToDataSet(TClientDataSet &ds) const override;
};

using TListaErrosValidacao = std::vector<std::unique_ptr<TColareErroValidacao>>;

// The base of a layout's sender: it owns the inconsistencies a send collects.
class TColareTransmissorBase {
public:
    virtual ~TColareTransmissorBase() = default;
    TListaErrosValidacao &GetErros() { return FErros; }

protected:
    TListaErrosValidacao FErros;
};
