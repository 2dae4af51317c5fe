#pragma once

namespace orivane {

// Every message and input box the program shows, by what it asks or says. A host that answers
// without a screen (the batch, the module) answers by id; the title and text are written only
// where the command shows the box.
enum class QuestionId {
    None,
    InternalError,
    // Start-up and settings.
    Disclaimer,
    FirstUseInstructions,
    FirstUseDirectory,
    SettingsUnreadable,
    SmoothingNumber,
    InvalidRadius,
    InputDirectoryMissing,
    OutputDirectoryReverts,
    // Files.
    FileError,
    FileNotFound,
    NumberSeparators,
    TextForNumber,
    IrregularSteps,
    UnreadDataLines,
    DataFileRefused,
    InvalidNonlinearity,
    ChooseScan,
    NoSuchScan,
    // The peak.
    InvalidPeakFile,
    PeakFileTooSmall,
    PeakUnusableNumber,
    BackgroundProblem,
    PeakBackgroundNotSelected,
    LogNotWritten,
    DeleteLog,
    LogNotDeleted,
    // The omega scan.
    PeakBackgroundNotDrawn,
    PeakNotRead,
    InvalidOmegaScanFile,
    SinglePointScan,
    ConfirmOmegaRange,
    OmegaTwoTheta,
    OtherTwoTheta,
    NotATwoTheta,
    TwoThetaOutsidePeak,
    PeakIntensity,
    NoDivergence,
    OtherDivergence,
    ReceivingSlits,
    SideStepsDiffer,
    SideOutsideScan,
    OneSideBackground,
    SideBackgrounds,
    // The correction and the overlap curves.
    NoTextureData,
    ThinFilmEntries,
    SmoothingTooWide,
    CorrectionUnusableNumber,
    BeamLargerThanSpecimen,
    NoisyData,
    OverlapCentre,
    InvalidCentre,
    NoRockingCentre,
    NoOverlapCurves,
    // The integration and the stores.
    NoOverlapCurvesToIntegrate,
    IntegrationLimit,
    NotALimit,
    NotIntegrable,
    InvalidCountingTime,
    UncertaintyWithoutCorrection,
    NoUncertainty,
    NoOmegaResultsToFile,
    Comment,
    // The studies.
    FitRefused,
    SimulationEntryRefused,
    SimulationUnusableNumber,
    OffsetEntryRefused,
    OffsetUnusableNumber,
    InvalidComparisonFile,
    SymmetryCentre,
    // The plots' files.
    PlotFileError,
    PictureName,
    NoPlotToSave,
    PlotNotDrawn,
    NoDataToCopy,
    NoDataToSave,
    SaveFileName,
    SaveFileEnding,
    ReplaceFile,
};

}  // namespace orivane
