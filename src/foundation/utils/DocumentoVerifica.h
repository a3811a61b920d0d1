#pragma once
// Check-digit validators of the Brazilian taxpayer numbers (the main data module holds one of
// each as `cpf_verifica` and `cnpj_verifica`). Dots, slashes, hyphens and blanks are ignored;
// any other stray character makes the number invalid. Only the check digits are judged.
#include <QString>

class TCPFVerifica {
public:
    // 11 digits; both check digits by modulus 11 (weights 10..2, then 11..2).
    bool IsValid(const QString &Texto) const;
};

class TCNPJVerifica {
public:
    // 14 characters: the first 12 digits or letters A-Z (the alphanumeric CNPJ; each worth its
    // ASCII code minus 48), the last two numeric check digits, modulus 11 with weights 2..9
    // repeating from the right. Lower-case letters are taken as capitals.
    bool IsValid(const QString &Texto) const;
};
