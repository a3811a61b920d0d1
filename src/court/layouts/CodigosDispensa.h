#pragma once
// The court's code tables of the waiver and non-requirement layout, as data: the kind of process by
// modality and legal basis (one table before 2020, another from 2020), the publication vehicles,
// the phases of the responsible persons, the kinds of legal opinion and the states' IBGE codes.
#include <QString>
#include <optional>

class TCodigosDispensa {
public:
    TCodigosDispensa() = delete;

    // 1 "I" ... 39 "XXXIX"; empty outside 1..39.
    static QString Romano(int n);

    // `codTipoProcesso`; none when no rule holds. `chamadaPub` null is read as "N".
    static std::optional<int> CodTipoProcesso(int exercicio, const QString &descModLei,
                                              const QString &chamadaPub, const QString &artigoInciso);
    static std::optional<int> CodTipoProcesso2019(const QString &descModLei, const QString &chamadaPub,
                                                  const QString &artigoInciso);
    static std::optional<int> CodTipoProcesso2020(const QString &descModLei, const QString &chamadaPub,
                                                  const QString &artigoInciso);

    // `codVeiculoPublicacao`: 1..9 for the listed vehicles, else 9999.
    static int CodVeiculoPublicacao(const QString &tipoPubl);
    // `codTipoResponsabilidade` of a phase name: 1..5, else -1.
    static int CodTipoResponsabilidade(const QString &nomeFase);
    // `codTipoParecer`: 1, 2 or 3; none for another letter.
    static std::optional<int> CodTipoParecer(const QString &parecer);
    // IBGE code of a state abbreviation; none for another value.
    static std::optional<int> CodIbgeUF(const QString &uf);
};
