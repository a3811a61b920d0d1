#pragma once
// Which complements of a source of funds may be chosen, and the loading of a caller's choice component
// with them. The texts, groups and source lists are the rules' data file (ComplementosFonte.txt).
#include "foundation/core/PCASP.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <optional>

namespace pcasp {

// The paired lists: entry i of the display texts goes with entry i of the values. Never de-duplicated.
struct TListasComplemento {
    QStringList Textos;
    QStringList Valores;
    bool Resultado = false; // a rule other than the opening "0000-Não se Aplica" offered something
};

struct TEntradaComplemento {
    QString Exercicio; // read as a whole number (junk raises the conversion error)
    QString Estado;
    QString Fonte;
    QString Tipo; // "R" revenue, "D" expense
    QString Funcao;
    QString NaturezaReceita;
    int TipoEntidade = 0; // 8 is the pension fund
};

// The lists of PreencherComplementoFonte; nothing when the source is empty (the component is then left
// as it is).
std::optional<TListasComplemento> ComplementosFonte(const TEntradaComplemento &e);
// The lists of PreencherComplementoFonteSimples (Tipo, Funcao and NaturezaReceita are not read).
std::optional<TListasComplemento> ComplementosFonteSimples(const TEntradaComplemento &e);

enum class TOperacaoComplemento { Completa, Simples };

// A kind of widget the lists can be loaded into. The window library registers its adapter (the rules
// link no widgets); a string list of values is known here.
class IAdaptadorComplementoPCASP {
public:
    virtual ~IAdaptadorComplementoPCASP() = default;
    // False when the component is not of a kind this adapter knows; true when it is, also when the
    // operation loads nothing into that kind.
    virtual bool Carregar(QObject *componente, const TListasComplemento &listas, TOperacaoComplemento op) = 0;
};
// Adapters are tried in the order registered; registering the same adapter again changes nothing.
void RegistrarAdaptadorComplementoPCASP(const std::shared_ptr<IAdaptadorComplementoPCASP> &adaptador);
// Loads the lists into the target as the operation does; any other target is left as it is.
void CarregarAlvoComplemento(const TAlvoComplementoPCASP &alvo, const TListasComplemento &listas,
                             TOperacaoComplemento op);

// The data file's pieces, as read.
struct TDadosComplementos {
    QMap<QString, QString> Complementos;        // the table: code -> display text
    QHash<QString, QStringList> Grupos;         // name -> display texts in order
    QHash<QString, QStringList> Fontes;         // name -> three-digit sources
    QString Texto(const QString &codigo) const; // the table's text of a code; raises when missing

    static const TDadosComplementos &Padrao();
    // Parses the data file's text; raises on a line it does not know or a key it cannot resolve.
    static TDadosComplementos Ler(const QString &texto);
};
// The value of a display text: its four digits before the hyphen, "0" for 0000.
QString ValorComplemento(const QString &texto);

} // namespace pcasp
