// Graphics-client detection. A client is only ever tested for, never called.
#include "module/GraphicsClient.h"

#include "module/platform/Loader.h"
#include "module/platform/Sdk.h"

#include <cstddef>

namespace
{
// Client modules, in order of preference.
const char *const client_modules[] = {"D3D9Client.dll", "D3D9ClientDebug.dll", "D3D11Client.dll"};

// The client's interface, resolved by name when a client is found.
enum GcEntry {
    gc_client_id,
    gc_get_surface_attribs,
    gc_convert_surface,
    gc_generate_mip_maps,
    gc_register_render_proc,
    gc_delete_custom_camera,
    gc_custom_camera_on_off,
    gc_setup_custom_camera,
    gc_sketchpad_version,
    gc_load_sketch_mesh,
    gc_delete_sketch_mesh,
    gc_create_poly,
    gc_delete_poly,
    gc_world_to_screen_space,
    gc_mesh_material,
    gc_entry_count
};

const char *const gc_entry_names[gc_entry_count] = {
    "gcClientID",           "gcGetSurfaceAttribs",  "gcConvertSurface",    "gcGenerateMipMaps",
    "gcRegisterRenderProc", "gcDeleteCustomCamera", "gcCustomCameraOnOff", "gcSetupCustomCamera",
    "gcSketchpadVersion",   "gcLoadSketchMesh",     "gcDeleteSketchMesh",  "gcCreatePoly",
    "gcDeletePoly",         "gcWorldToScreenSpace", "gcMeshMaterial"};

const char not_found_notice[] = "gcAPI: [Graphics Client Not Found]";

// Shared by every tower: filled by the first search that finds a client, never cleared.
loader::ModuleHandle client_module = nullptr;
loader::Function gc_entries[gc_entry_count] = {};

loader::ModuleHandle FindClientModule()
{
    for (const char *name : client_modules)
        if (loader::ModuleHandle m = loader::FindLoadedModule(name))
            return m;
    return nullptr;
}
} // namespace

bool GraphicsClientPresent()
{
    return client_module && gc_entries[gc_client_id];
}

bool DetectGraphicsClient()
{
    if (client_module)
        return GraphicsClientPresent();
    client_module = FindClientModule();
    if (!client_module) {
        oapiWriteLog(const_cast<char *>(not_found_notice));
        return false;
    }
    for (std::size_t i = 0; i < gc_entry_count; ++i)
        gc_entries[i] = loader::FindExport(client_module, gc_entry_names[i]);
    return GraphicsClientPresent();
}
