#pragma once
// A trace: one value per line, indented by the depth of the named structures, each structure's
// name on a line of its own. Write-only.
//
//     Objet
//       NomMetaInfo
//         TSERIALISATEURPARAMETRERAW
//       Taille
//         4

#include "records/formatters/customformateurtexte.h"

namespace zv {

class TFormateurTexte : public TCustomFormateurTexte {
    ZV_CLASSE(TFormateurTexte, TCustomFormateurTexte)
public:
    // AIndentation is the unit added per level (two spaces for every trace of the program).
    TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire, const QString& AEntete,
                    const QString& AIndentation);

    // The current indentation, the text and CR LF.
    int32_t EcrireTexte(const QString& ATexte) override;
    // The name as a line, then one level deeper; the others only change the level.
    int32_t DebutEcriture(const QString& ANom) override;
    int32_t FinEcriture() override;
    int32_t DebutLecture(const QString& ANom) override;
    int32_t FinLecture() override;

    void Indenter();
    void Desindenter();

private:
    QString FIndentation;
    QString FIndentationCourante;
};

} // namespace zv
