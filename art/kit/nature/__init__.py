"""Land, rock, water and plants. Import them from `kit.nature.all`."""
