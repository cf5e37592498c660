#include "records/formatters/formateurtexte.h"

namespace zv {

TFormateurTexte::TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire,
                                 const QString& AEntete, const QString& AIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, AProprietaire, AEntete), FIndentation(AIndentation) {}

int32_t TFormateurTexte::EcrireTexte(const QString& ATexte) {
    return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + ATexte + QStringLiteral("\r\n"));
}

int32_t TFormateurTexte::DebutEcriture(const QString& ANom) {
    const int32_t resultat = EcrireTexte(ANom);
    Indenter();
    return resultat;
}

int32_t TFormateurTexte::FinEcriture() {
    Desindenter();
    return 0;
}

int32_t TFormateurTexte::DebutLecture(const QString&) {
    Indenter();
    return 0;
}

int32_t TFormateurTexte::FinLecture() {
    Desindenter();
    return 0;
}

void TFormateurTexte::Indenter() {
    FIndentationCourante += FIndentation;
}

void TFormateurTexte::Desindenter() {
    FIndentationCourante.chop(FIndentation.size());
}

} // namespace zv
