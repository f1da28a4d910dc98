#pragma once
// The engine's units and codes, shared by the filter graph and its backends.
#include <cstdint>

namespace lorvo {

// Engine time: 100-ns units in 64 bits; player time: milliseconds in 32 bits.
using EngineTime = int64_t;
constexpr EngineTime kEngineUnitsPerMs = 10000;
constexpr EngineTime kEngineUnitsPerSecond = 10000000;
constexpr EngineTime EngineTimeOfMs(int32_t ms) { return EngineTime{ms} * kEngineUnitsPerMs; }
constexpr int64_t MsOfEngineTime(EngineTime time) { return time / kEngineUnitsPerMs; }

// GetState answers: 0 when there is no graph or the query failed.
enum class GraphState { None = 0, Stopped = 1, Paused = 2, Running = 3 };

enum TVideoRenderer {
  vrDefault = 0,
  vrNullRenderer = 1,
  vrVideoRenderer = 2,
  vrOverlayMixer = 3,
  vrVideoMixingRenderer = 4,
  vrVideoMixingRenderer9 = 5,
  vrEnhancedVideoRenderer = 6,
};

enum TRenderingMode { rmWindowed = 0, rmWindowless = 1, rmRenderless = 2 };

// Render results keep the codes the stored format uses, so the
// status texts and anything saved with them stay the same.
namespace result {
constexpr int32_t kOk = 0x00000000;
// Succeeded, but the graph is still on its way to the state asked for.
constexpr int32_t kStateIntermediate = 0x00040237;
constexpr int32_t kDuplicateName = 0x0004022D;
constexpr int32_t kPartialRender = 0x00040242;
constexpr int32_t kVideoNotRendered = 0x00040257;
constexpr int32_t kAudioNotRendered = 0x00040258;
constexpr int32_t kPointer = int32_t(0x80004003u);
constexpr int32_t kAbort = int32_t(0x80004004u);
constexpr int32_t kFail = int32_t(0x80004005u);
constexpr int32_t kNotFound = int32_t(0x80040216u);
constexpr int32_t kCannotConnect = int32_t(0x80040217u);
constexpr int32_t kCannotRender = int32_t(0x80040218u);
constexpr int32_t kInvalidFileFormat = int32_t(0x8004022Fu);
constexpr int32_t kUnknownFileType = int32_t(0x80040240u);
constexpr int32_t kCannotLoadSourceFilter = int32_t(0x80040241u);
constexpr int32_t kUnsupportedStream = int32_t(0x80040265u);
constexpr int32_t kOutOfMemory = int32_t(0x8007000Eu);
constexpr int32_t kInvalidArg = int32_t(0x80070057u);
}  // namespace result

constexpr bool Succeeded(int32_t code) { return code >= 0; }

}  // namespace lorvo
