"""The Blender kit that the rooms of Malasuerte are painted with. See README.md."""
